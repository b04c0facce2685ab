/*
 * Turns a world rectangle and its matrix into a pixel rectangle, a rotation and a mirror flag, and
 * tests whether it may show on the screen. ProjectQuad takes scale and angle from the matrix axes,
 * then uses RotatedRectOverlaps for the visibility test.
 */
#include "engine/render/screen_quad.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"

namespace eng {

bool RotatedRectOverlaps(const Rect& rect, float rotation, const Rect& area) {
  Rect bounds = rect;
  if (rotation != 0) {
    const float rad = rotation * std::numbers::pi_v<float> / 180;
    const float cs = std::abs(std::cos(rad)), sn = std::abs(std::sin(rad));
    // Size of the upright box around the turned rectangle: 100 by 20 becomes 20 by 100 at 90
    // degrees. At slanted angles the box is larger than the rectangle, so a near miss can still
    // count as an overlap.
    const float w = rect.width * cs + rect.height * sn;
    const float h = rect.width * sn + rect.height * cs;
    const Vec2 c = rect.center();
    bounds = {c.x - w / 2, c.y - h / 2, w, h};
  }
  return bounds.Overlaps(area);
}

ScreenQuad ProjectQuad(const Camera& camera, const Affine& m, Vec2 size, Vec2 pivot) {
  ScreenQuad quad;
  // Upright drawables (most of them) need no square roots for their axes.
  const float axisX = m.b == 0 ? std::abs(m.a) : std::sqrt(m.a * m.a + m.b * m.b);
  const float axisY = m.c == 0 ? std::abs(m.d) : std::sqrt(m.c * m.c + m.d * m.d);
  const Vec2 worldSize{size.x * axisX, size.y * axisY};
  // An empty rectangle returns the default quad, which is not visible.
  if (worldSize.x <= 0 || worldSize.y <= 0) return quad;

  // Offset from pivot to centre: size (2, 1) with pivot (0, 0) gives (1, 0.5).
  const Vec3 centre = m.Apply(Vec3{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0});
  const Vec3 screenCentre = camera.WorldToScreenPoint(centre);
  const float ppu = camera.PixelsPerUnit();
  const Vec2 pixels = worldSize * ppu;
  quad.dest = {screenCentre.x - pixels.x / 2, screenCentre.y - pixels.y / 2, pixels.x, pixels.y};
  // Most drawables are upright; their angle needs no trigonometry.
  quad.rotation =
      (m.b == 0 && m.a > 0) ? 0 : std::atan2(m.b, m.a) * 180 / std::numbers::pi_v<float>;
  // A negative determinant means one axis is flipped. Scale (-1, 1) gives a rotation of 180 and
  // mirrored.
  quad.mirrored = m.a * m.d - m.b * m.c < 0;

  const Screen& screen = camera.screen();
  quad.visible = RotatedRectOverlaps(quad.dest, quad.rotation,
                                     Rect{0, 0, float(screen.width()), float(screen.height())});
  return quad;
}

}  // namespace eng
