#pragma once
// A smooth curve through points (uniform Catmull-Rom; the missing neighbours of the end points
// are mirrored), walked at constant speed through a table of arc lengths.

#include <vector>

#include "engine/core/math.hpp"

namespace eng {

class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  // `resolution` samples per segment measure its length (at least 1). Repeated points collapse.
  CatmullRomPath(const std::vector<Vec3>& points, int resolution);

  // The point a fraction of the length along: exactly the first point at 0, the last at 1.
  Vec3 PointAt(float fraction) const;
  float length() const { return lengths_.empty() ? 0.f : lengths_.back(); }
  const std::vector<Vec3>& points() const { return points_; }

 private:
  Vec3 OnSegment(std::size_t segment, float u) const;

  std::vector<Vec3> points_;
  std::vector<float> lengths_;  // length up to sample k; segment s has samples s*res .. (s+1)*res
  int resolution_ = 1;
};

}  // namespace eng
