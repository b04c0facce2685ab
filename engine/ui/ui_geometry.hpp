#pragma once
// Small geometry shared by the canvas passes: rectangles through a transform, clip rectangles.

#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace eng {

// The axis-aligned screen rectangle covering `local` mapped through `matrix`.
inline Rect BoundsThrough(const Affine& m, const Rect& local) {
  // A corner's x is a x + c y + tx: its extremes take each term at its own extreme.
  const float x0 = m.a * local.x, x1 = m.a * (local.x + local.width);
  const float y0 = m.c * local.y, y1 = m.c * (local.y + local.height);
  const float u0 = m.b * local.x, u1 = m.b * (local.x + local.width);
  const float v0 = m.d * local.y, v1 = m.d * (local.y + local.height);
  const float left = std::min(x0, x1) + std::min(y0, y1) + m.tx;
  const float right = std::max(x0, x1) + std::max(y0, y1) + m.tx;
  const float bottom = std::min(u0, u1) + std::min(v0, v1) + m.ty;
  const float top = std::max(u0, u1) + std::max(v0, v1) + m.ty;
  return {left, bottom, right - left, top - bottom};
}
// Pixels per local unit along the vertical axis (what a font size scales by).
float VerticalScale(const Affine& matrix);
// Degrees counter-clockwise of the local x axis.
float RotationOf(const Affine& matrix);
// The overlap of two rectangles; zero-sized when they do not overlap.
Rect Intersection(const Rect& a, const Rect& b);
// Whether `screenPoint` lies inside `local` seen through `matrix`.
bool ContainsThrough(const Affine& matrix, const Rect& local, Vec2 screenPoint);

}  // namespace eng
