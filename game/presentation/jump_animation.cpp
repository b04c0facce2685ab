/*
 * Uses the object's position at start as the tween's end point too, so it lands exactly where it
 * stood.
 */
#include "game/presentation/jump_animation.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"

namespace game {

void JumpAnimation::Start() {
  eng::Tweens::Jump(transform(), transform().position(), jumpHeight, jumpCount, jumpDuration)
      .SetEase(eng::Ease::OutQuad)
      .OnComplete([&log = world().log()] { log.Info("Прыжок завершён!"); });
}

}  // namespace game
