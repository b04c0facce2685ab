/*
 * Tests points against a rectangle placed by its object's world matrix and computes the
 * rectangle's bounds. The point test brings the point into local space, while the bounds carry the
 * four corners out to world space. Both halve the absolute size, so a negative size covers the
 * same area as a positive one.
 */
#include "engine/input/box_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"

namespace eng {

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
  const Affine world = transform().WorldMatrix();
  // A zero determinant leaves the matrix without an inverse, so this test must precede Inverse.
  if (world.a * world.d - world.b * world.c == 0) return false;  // scaled to nothing
  const Vec2 local = world.Inverse().Apply(worldPoint).xy() - offset;
  return std::abs(local.x) <= std::abs(size.x) / 2 && std::abs(local.y) <= std::abs(size.y) / 2;
}

Rect BoxCollider2D::WorldBounds() const {
  const Affine world = transform().WorldMatrix();
  const Vec2 half{std::abs(size.x) / 2, std::abs(size.y) / 2};
  const Vec2 corners[4] = {offset + Vec2{-half.x, -half.y}, offset + Vec2{half.x, -half.y},
                           offset + Vec2{half.x, half.y}, offset + Vec2{-half.x, half.y}};
  Vec2 lo = world.Apply(corners[0]).xy();
  Vec2 hi = lo;
  // All four corners count because turning moves the extremes: a 2 x 2 box turned by 45 degrees
  // has bounds about 2.83 wide.
  for (const Vec2& corner : corners) {
    const Vec2 p = world.Apply(corner).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace eng
