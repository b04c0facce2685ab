/*
 * Shows a highlight and swings its size while pulsing is on. Start keeps the authored scale, from
 * which Update works out each frame's size, so the changes never add up.
 */
#include "game/merge/pulsing_animation.hpp"

#include <cmath>

#include "engine/core/world.hpp"

namespace game {

void PulsingAnimation::Start() {
  originalScale_ = transform().localScale();
  gameObject().SetActive(false);
}

void PulsingAnimation::StartPulsing() {
  isPulsing_ = true;
  gameObject().SetActive(true);
}

void PulsingAnimation::StopPulsing() {
  isPulsing_ = false;
  gameObject().SetActive(false);
}

void PulsingAnimation::Update() {
  if (!isPulsing_) return;
  // With pulseAmount 0.1, phase runs from 0 to 0.2: p is 0 at phase 0, 0.1 at 0.1 and 0.05 at
  // 0.15, so the scale stays between 1 and 1.1 times the original.
  const float phase = std::fmod(static_cast<float>(world().time()) * pulseSpeed, 2 * pulseAmount);
  const float p = pulseAmount - std::fabs(phase - pulseAmount);
  transform().setLocalScale(originalScale_ * (1 + p));
}

}  // namespace game
