#include "engine/ui/ui_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

// The length of the local unit y vector once mapped, (c, d), so rotation leaves it alone: c = -3,
// d = 4 gives 5.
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
  // Rectangles apart would give negative sizes: spans 0..10 and 15..20 make x1 - x0 = -5, held at
  // 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool ContainsThrough(const Affine& matrix, const Rect& local, Vec2 screenPoint) {
  // A zero determinant has no inverse, so this test must come first.
  if (matrix.a * matrix.d - matrix.b * matrix.c == 0) return false;  // collapsed to nothing
  return local.Contains(matrix.Inverse().Apply(screenPoint).xy());
}

}  // namespace eng
