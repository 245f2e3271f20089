#pragma once

#include <stdexcept>
#include <vector>

#include "game/Random.h"

// Replays a fixed list of numbers so that a test pins the exact draws.
// Running past the end throws, so a wrong script fails instead of looping.
class TScriptedRandom final : public TRandomSource {
 public:
  explicit TScriptedRandom(std::vector<std::int32_t> values) : values_(std::move(values)) {}
  void Seed(std::uint32_t) override {}
  std::int32_t Next() override {
    if (pos_ >= values_.size()) throw std::out_of_range("scripted draws used up");
    return values_[pos_++];
  }
  std::size_t Used() const { return pos_; }

 private:
  std::vector<std::int32_t> values_;
  std::size_t pos_ = 0;
};
