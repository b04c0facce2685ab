#pragma once
// The game's single instances (`GameController.instance`, `TimerBox.Instance`, ...) live in the
// current world, so a new world starts without them.

#include "engine/core/world.hpp"

namespace game {

template <class T>
struct SingleInstanceSlot {
  eng::Ref<T> instance;
};

// The instance of T in the current world, or null.
template <class T>
T* InstanceOf() {
  eng::World* world = eng::World::CurrentOrNull();
  if (!world) return nullptr;
  const auto* slot = world->FindService<SingleInstanceSlot<T>>();
  return slot ? slot->instance.get() : nullptr;
}

// Called when a single-instance component is created: it becomes the instance, unless another
// one lives, in which case its own object is destroyed and false is returned.
template <class T>
bool ClaimSingleInstance(T& self) {
  auto& slot = self.world().template Service<SingleInstanceSlot<T>>();
  if (slot.instance && slot.instance.get() != &self) {
    self.world().Destroy(self.gameObject());
    return false;
  }
  slot.instance = &self;
  return true;
}

}  // namespace game
