/*
 * Keeps the world's collider registry in step with whether this collider is enabled.
 */
#include "engine/input/collider_2d.hpp"

#include "engine/core/world.hpp"
#include "engine/input/collider_registry.hpp"
#include "engine/input/event_system.hpp"

namespace eng {

void Collider2D::OnEnable() {
  world().Service<ColliderRegistry>().Add(*this);
  world().Service<EventSystem>();  // so that presses reach this object
}

void Collider2D::OnDisable() {
  // The lookup may give null, and then there is no entry to remove.
  if (auto* registry = world().FindService<ColliderRegistry>()) registry->Remove(*this);
}

}  // namespace eng
