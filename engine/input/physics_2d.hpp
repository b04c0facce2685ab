#pragma once
// Point tests against the 2D colliders of a world. When colliders overlap, the topmost comes
// first: by the sorting layer and order of a drawable on the same object (none counts as layer
// 0, order 0), then by depth nearer the camera (smaller z), then later in the hierarchy.

#include <vector>

#include "engine/core/math.hpp"

namespace eng {

class Collider2D;
class World;

class Physics2D {
 public:
  // The topmost collider containing the world point, or null.
  static Collider2D* OverlapPoint(const World& world, Vec2 point);
  // Every collider containing the world point, topmost first.
  static std::vector<Collider2D*> OverlapPointAll(const World& world, Vec2 point);
};

}  // namespace eng
