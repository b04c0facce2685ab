#include "engine/data/random.hpp"

namespace eng {

// The mappings below use only the engine's raw 64-bit output and exact integer steps, so a
// seed gives the same numbers with every compiler and library (std::uniform_*_distribution
// may differ between them).

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                        static_cast<std::int64_t>(minInclusive));
  // Draws below `threshold` would favour the low residues; drawing again keeps every value
  // equally likely.
  const std::uint64_t threshold = (0 - span) % span;
  std::uint64_t draw = engine_();
  while (draw < threshold) draw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                          static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
  // 24 bits fill a float's significand exactly; dividing by 2^24 - 1 reaches both 0 and 1.
  constexpr float kSteps = static_cast<float>((1u << 24) - 1u);
  return static_cast<float>(engine_() >> 40) / kSteps;
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = Value();
  if (t >= 1.0f) return maxInclusive;
  // Weighted ends rather than min + (max - min) * t: exact at t = 0 and no overflow of the
  // difference for ranges as wide as the floats.
  const float value = (1.0f - t) * minInclusive + t * maxInclusive;
  // Rounding must not step outside the range.
  const float low = minInclusive < maxInclusive ? minInclusive : maxInclusive;
  const float high = minInclusive < maxInclusive ? maxInclusive : minInclusive;
  return value < low ? low : (value > high ? high : value);
}

}  // namespace eng
