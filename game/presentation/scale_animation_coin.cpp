/*
 * Sets the starting scale at once, then runs one endless tween that reverses on each pass.
 */
#include "game/presentation/scale_animation_coin.hpp"

#include "engine/tween/tweens.hpp"

namespace game {

void ScaleAnimationCoin::Start() {
  transform().setLocalScale(scaleStart);
  eng::Tweens::Scale(transform(), scaleEnd, duration).SetLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace game
