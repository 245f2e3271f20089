#pragma once

#include <cstdint>
#include <random>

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
