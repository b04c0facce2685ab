/*
 * Keeps one slot per world for the restaurant's opening bar. Registration fills it, and the lookup
 * hands out the raw `progress` pointer after testing `bar`, which tells whether the object still
 * lives.
 */
#include "game/economy/restaurant_opening.hpp"

#include "engine/core/world.hpp"

namespace game {
namespace {
struct RestaurantOpeningSlot {
  eng::Ref<eng::Component> bar;
  RestaurantOpeningProgress* progress = nullptr;  // the same object as `bar`
};
}  // namespace

RestaurantOpeningProgress* CurrentRestaurantOpening() {
  eng::World* world = eng::World::CurrentOrNull();
  if (!world) return nullptr;
  const auto* slot = world->FindService<RestaurantOpeningSlot>();
  return slot && slot->bar ? slot->progress : nullptr;
}

bool RegisterRestaurantOpening(eng::Component& bar, RestaurantOpeningProgress& progress) {
  auto& slot = bar.world().Service<RestaurantOpeningSlot>();
  // Registering the same bar again is accepted and simply refreshes the slot.
  if (slot.bar && slot.bar.get() != &bar) return false;
  slot.bar = &bar;
  slot.progress = &progress;
  return true;
}

}  // namespace game
