/*
 * Computes where a transform stands during a jump, a shake or a path. Each driver's Start reads
 * the current position through PositionAccess, and Apply then sets an absolute position built on
 * it, so Start has to run before the first Apply. ShakeOffsets draws its random numbers up front,
 * which leaves ShakeDriver with plain interpolation.
 */
#include "engine/tween/position_drivers.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/data/random.hpp"

namespace eng {

JumpDriver::JumpDriver(PositionAccess access, Vec3 end, float height, int count)
    : access_(access), end_(end), height_(height), count_(std::max(1, count)) {}

void JumpDriver::Apply(float eased, float linear) {
  Vec3 p = TweenLerp(start_, end_, eased);
  // With count_ 2 and linear 0.25, u is 0.5 and 4 * 0.5 * 0.5 is 1, the full height_; at linear 1,
  // u is 0 and only the end height remains.
  const float arcs = linear * static_cast<float>(count_);
  const float u = arcs - std::floor(arcs);  // 0 .. 1 within the current arc; 0 on landing
  p.y = TweenLerp(start_.y, end_.y, linear) + height_ * 4 * u * (1 - u);
  access_.Set(p);
}

std::vector<Vec2> ShakeOffsets(Random& random, float duration, float strength, int vibrato,
                               float randomness, bool fadeOut) {
  // At least two steps, so that one offset lies between the two zeros. A vibrato of 10 for 0.5 s
  // gives 5 steps, fading from 4/5 to 1/5.
  const int steps = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * duration)));
  randomness = std::clamp(randomness, 0.f, 180.f);
  std::vector<Vec2> offsets;
  offsets.reserve(static_cast<std::size_t>(steps) + 1);
  offsets.emplace_back(0.f, 0.f);
  float angle = random.Range(0.f, 360.f);
  for (int i = 1; i < steps; ++i) {
    const float fade = fadeOut ? static_cast<float>(steps - i) / static_cast<float>(steps) : 1.f;
    const float radians = angle * std::numbers::pi_v<float> / 180.f;
    offsets.emplace_back(std::cos(radians) * strength * fade, std::sin(radians) * strength * fade);
    angle = std::fmod(angle + 180.f + random.Range(-randomness, randomness), 360.f);
  }
  offsets.emplace_back(0.f, 0.f);
  return offsets;
}

ShakeDriver::ShakeDriver(PositionAccess access, std::vector<Vec2> offsets)
    : access_(access), offsets_(std::move(offsets)) {
  // Apply computes size() - 1, which would wrap round on an empty list.
  if (offsets_.size() < 2) offsets_.assign(2, Vec2{});
}

void ShakeDriver::Apply(float eased, float /*linear*/) {
  const auto steps = static_cast<float>(offsets_.size() - 1);
  const float at = Clamp01(eased) * steps;
  const auto step = static_cast<std::size_t>(at);
  if (step + 1 >= offsets_.size()) {
    access_.Set(origin_);  // exactly where it started
    return;
  }
  const Vec2 offset = TweenLerp(offsets_[step], offsets_[step + 1], at - static_cast<float>(step));
  access_.Set(origin_ + Vec3(offset));
}

PathDriver::PathDriver(PositionAccess access, std::vector<Vec3> points, int resolution)
    : access_(access), points_(std::move(points)), resolution_(resolution) {}

void PathDriver::Start() {
  std::vector<Vec3> all;
  all.reserve(points_.size() + 1);
  all.push_back(access_.Get());
  all.insert(all.end(), points_.begin(), points_.end());
  path_ = CatmullRomPath(all, resolution_);
}

void PathDriver::Apply(float eased, float /*linear*/) {
  access_.Set(path_.PointAt(Clamp01(eased)));
}

}  // namespace eng
