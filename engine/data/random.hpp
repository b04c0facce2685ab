#pragma once
// The world's one random source. Integer ranges exclude the upper bound, float ranges include both.

#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x1a4e5dULL) : engine_(seed) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  int Range(int minInclusive, int maxExclusive);  // returns min when max <= min
  float Range(float minInclusive, float maxInclusive);
  float Value();  // 0 .. 1, both included

 private:
  std::mt19937_64 engine_;
};

}  // namespace eng
