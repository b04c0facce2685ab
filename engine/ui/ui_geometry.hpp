#pragma once
// Small geometry shared by the canvas passes: rectangles through a transform, clip rectangles.

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace eng {

// The axis-aligned screen rectangle covering `local` mapped through `matrix`.
Rect BoundsThrough(const Affine& matrix, const Rect& local);
// Pixels per local unit along the vertical axis (what a font size scales by).
float VerticalScale(const Affine& matrix);
// Degrees counter-clockwise of the local x axis.
float RotationOf(const Affine& matrix);
// The overlap of two rectangles; zero-sized when they do not overlap.
Rect Intersection(const Rect& a, const Rect& b);
// Whether `screenPoint` lies inside `local` seen through `matrix`.
bool ContainsThrough(const Affine& matrix, const Rect& local, Vec2 screenPoint);

}  // namespace eng
