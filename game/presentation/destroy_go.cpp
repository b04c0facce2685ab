/*
 * Schedules the object's destruction once, when the component starts, with destroyTime as the
 * delay.
 */
#include "game/presentation/destroy_go.hpp"

#include "engine/core/world.hpp"

namespace game {

void DestroyGO::Start() {
  world().Destroy(gameObject(), destroyTime);
}

}  // namespace game
