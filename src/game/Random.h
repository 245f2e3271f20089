#pragma once

#include <cstdint>
#include <random>
#include <vector>

// Source of non-negative 31-bit numbers, the stand-in for the C library's rand.
class TRandomSource {
 public:
  virtual ~TRandomSource() = default;
  virtual void Seed(std::uint32_t seed) = 0;
  // A number from 0 to 2^31 - 1.
  virtual std::int32_t Next() = 0;
};

// draw(n): one number from the source reduced modulo n, 0 to n - 1.
inline int Draw(TRandomSource& source, int n) { return static_cast<int>(source.Next() % n); }

// The program's generator; seeded with the clock at every READY.
class TEngineRandom final : public TRandomSource {
 public:
  explicit TEngineRandom(std::uint32_t seed = 0) : engine_(seed) {}
  void Seed(std::uint32_t seed) override { engine_.seed(seed); }
  std::int32_t Next() override { return static_cast<std::int32_t>(engine_() >> 1); }

 private:
  std::mt19937 engine_;
};

// Replays a fixed list of numbers; tests use it to pin the exact draws.
// Running past the end is a test fault, reported through Exhausted().
class TScriptedRandom final : public TRandomSource {
 public:
  explicit TScriptedRandom(std::vector<std::int32_t> values) : values_(std::move(values)) {}
  void Seed(std::uint32_t) override {}
  std::int32_t Next() override {
    if (pos_ >= values_.size()) {
      exhausted_ = true;
      return 0;
    }
    return values_[pos_++];
  }
  std::size_t Used() const { return pos_; }
  bool Exhausted() const { return exhausted_; }

 private:
  std::vector<std::int32_t> values_;
  std::size_t pos_ = 0;
  bool exhausted_ = false;
};
