/*
 * Swells its object to 1.2 times its scale at Start, waits 0.2 s and shrinks it back; Start must
 * run before OnScale.
 */
#include "game/presentation/scaling_text.hpp"

#include "engine/tween/tweens.hpp"

namespace game {

void ScalingText::Start() {
  restScale = transform().localScale();
  targetScale = restScale * 1.2f;
}

void ScalingText::OnScale() {
  eng::Tweens::Scale(transform(), targetScale, 0.2f)
      .SetEase(eng::Ease::InOutSine)
      .OnComplete([this] { eng::Tweens::Scale(transform(), restScale, 0.2f).SetDelay(0.2f); });
}

}  // namespace game
