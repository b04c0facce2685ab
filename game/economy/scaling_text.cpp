/*
 * Tweens the transform up in 0.2 s, holds for 0.2 s, then tweens back, using scales recorded once
 * in Start.
 */
#include "game/economy/scaling_text.hpp"

#include "engine/tween/tweens.hpp"

namespace game {

void ScalingText::Start() {
  restScale_ = transform().localScale();
  targetScale_ = restScale_ * 1.2f;
}

void ScalingText::OnScale() {
  eng::Tweens::Scale(transform(), targetScale_, 0.2f)
      .SetEase(eng::Ease::InOutSine)
      .OnComplete([this] { eng::Tweens::Scale(transform(), restScale_, 0.2f).SetDelay(0.2f); });
}

}  // namespace game
