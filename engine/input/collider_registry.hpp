#pragma once
// The enabled 2D colliders of a world, so that point tests do not walk the scene.

#include <vector>

#include "engine/core/object.hpp"

namespace eng {

class Collider2D;

class ColliderRegistry {
 public:
  void Add(Collider2D& collider);
  void Remove(const Collider2D& collider);
  // In the order they were enabled; entries may be empty once their collider is destroyed.
  const std::vector<Ref<Collider2D>>& colliders() const { return colliders_; }

 private:
  std::vector<Ref<Collider2D>> colliders_;
};

}  // namespace eng
