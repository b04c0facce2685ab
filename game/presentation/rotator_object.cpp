/*
 * Scales each turn by the frame's duration: a 0.02 s frame turns the object by 2 x
 * `speedRotation`.
 */
#include "game/presentation/rotator_object.hpp"

#include "engine/core/world.hpp"

namespace game {

void RotatorObject::Update() {
  transform().Rotate(speedRotation * (world().deltaTime() / 0.01f));
}

}  // namespace game
