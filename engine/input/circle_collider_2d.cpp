/*
 * Works in world space throughout: the point test and the bounds share one world centre and
 * radius, so they describe the same circle.
 */
#include "engine/input/circle_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"

namespace eng {

Vec2 CircleCollider2D::WorldCentre() const {
  return transform().TransformPoint(offset).xy();
}

float CircleCollider2D::WorldRadius() const {
  const Vec3 scale = transform().lossyScale();
  // Radius 0.5 under scale (2, -3) gives 0.5 * 3 = 1.5; the absolute values keep mirrored objects
  // from getting a negative radius.
  return std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
}

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const {
  return (worldPoint - WorldCentre()).Length() <= WorldRadius();
}

Rect CircleCollider2D::WorldBounds() const {
  const Vec2 centre = WorldCentre();
  const float r = WorldRadius();
  return {centre.x - r, centre.y - r, 2 * r, 2 * r};
}

}  // namespace eng
