/*
 * Holds one entry per added collider and sweeps out dead references on every change.
 */
#include "engine/input/collider_registry.hpp"

#include <algorithm>

#include "engine/input/collider_2d.hpp"

namespace eng {

void ColliderRegistry::Add(Collider2D& collider) {
  // Prevents a duplicate; a collider added again moves to the end.
  Remove(collider);
  colliders_.emplace_back(&collider);
}

void ColliderRegistry::Remove(const Collider2D& collider) {
  std::erase_if(colliders_, [&](const Ref<Collider2D>& c) { return !c || c.get() == &collider; });
}

}  // namespace eng
