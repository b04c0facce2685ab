#include "engine/tween/catmull_rom_path.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

CatmullRomPath::CatmullRomPath(const std::vector<Vec3>& points, int resolution)
    : resolution_(std::max(1, resolution)) {
  for (const Vec3& p : points) {
    // A repeated point would make a segment of no length, which has no direction to walk.
    if (points_.empty() || (p - points_.back()).Length() > 1e-6f) points_.push_back(p);
  }
  if (points_.size() < 2) return;
  const std::size_t segments = points_.size() - 1;
  lengths_.reserve(segments * static_cast<std::size_t>(resolution_) + 1);
  lengths_.push_back(0);
  Vec3 previous = points_.front();
  for (std::size_t s = 0; s < segments; ++s) {
    for (int k = 1; k <= resolution_; ++k) {
      const Vec3 p = OnSegment(s, static_cast<float>(k) / static_cast<float>(resolution_));
      lengths_.push_back(lengths_.back() + (p - previous).Length());
      previous = p;
    }
  }
}

Vec3 CatmullRomPath::OnSegment(std::size_t segment, float u) const {
  const Vec3& p1 = points_[segment];
  const Vec3& p2 = points_[segment + 1];
  // Past the ends the neighbours are mirrored, so the curve leaves and reaches them at speed.
  const Vec3 p0 = segment > 0 ? points_[segment - 1] : p1 * 2 - p2;
  const Vec3 p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2 * 2 - p1;
  const float u2 = u * u;
  const float u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
         0.5f;
}

Vec3 CatmullRomPath::PointAt(float fraction) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || fraction <= 0) return points_.front();
  if (fraction >= 1) return points_.back();
  const float wanted = fraction * lengths_.back();
  // The first sample beyond the wanted length; the point lies in the step before it.
  const auto after = std::upper_bound(lengths_.begin() + 1, lengths_.end(), wanted);
  if (after == lengths_.end()) return points_.back();
  const auto step = static_cast<std::size_t>(after - lengths_.begin()) - 1;
  const float stepLength = lengths_[step + 1] - lengths_[step];
  const float within = stepLength > 0 ? (wanted - lengths_[step]) / stepLength : 0.f;
  const auto resolution = static_cast<std::size_t>(resolution_);
  const std::size_t segment = step / resolution;
  const float u =
      (static_cast<float>(step % resolution) + within) / static_cast<float>(resolution_);
  return OnSegment(segment, u);
}

}  // namespace eng
