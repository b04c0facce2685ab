#pragma once
// Places a world rectangle on the screen through a camera: the shared geometry of the world
// drawables (sprites, particles, world labels).

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace eng {

class Camera;

struct ScreenQuad {
  Rect dest;              // pixels, unrotated, centred on the rectangle's centre
  float rotation = 0;     // degrees counter-clockwise
  bool mirrored = false;  // the matrix flips the picture (a negative scale)
  bool visible = false;   // some of it may show on the screen
};

// A rectangle of `size` world units whose `pivot` (0..1 of its size, (0.5, 0.5) the centre)
// sits at the origin of `matrix`.
ScreenQuad ProjectQuad(const Camera& camera, const Affine& matrix, Vec2 size, Vec2 pivot);

// Whether a rectangle turned by `rotation` degrees about its centre touches `area`.
bool RotatedRectOverlaps(const Rect& rect, float rotation, const Rect& area);

}  // namespace eng
