#include "engine/ui/ui_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

Rect BoundsThrough(const Affine& matrix, const Rect& local) {
  const Vec2 corners[4] = {local.min(),
                           {local.x + local.width, local.y},
                           local.max(),
                           {local.x, local.y + local.height}};
  Vec2 lo = matrix.Apply(corners[0]).xy();
  Vec2 hi = lo;
  for (int i = 1; i < 4; ++i) {
    const Vec2 p = matrix.Apply(corners[i]).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float VerticalScale(const Affine& matrix) {
  return std::sqrt(matrix.c * matrix.c + matrix.d * matrix.d);
}

float RotationOf(const Affine& matrix) {
  return std::atan2(matrix.b, matrix.a) * 180.0f / std::numbers::pi_v<float>;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x);
  const float y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool ContainsThrough(const Affine& matrix, const Rect& local, Vec2 screenPoint) {
  if (matrix.a * matrix.d - matrix.b * matrix.c == 0) return false;  // collapsed to nothing
  return local.Contains(matrix.Inverse().Apply(screenPoint).xy());
}

}  // namespace eng
