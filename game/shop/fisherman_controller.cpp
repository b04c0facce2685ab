/*
 * Showing the figure and renovating it both lead to Animate, which needs both references set
 * because it uses them unchecked.
 */
#include "game/shop/fisherman_controller.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_animator.hpp"

namespace game {

void FishermanController::OnEnable() {
  Animate();
}

void FishermanController::RenovationFisherman(int /*id*/, int /*level*/) {
  Animate();
}

void FishermanController::Animate() {
  animatorFisherman->setEnabled(true);
  particleSystemFisherman->Play();
}

}  // namespace game
