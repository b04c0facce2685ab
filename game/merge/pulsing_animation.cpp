#include "game/merge/pulsing_animation.hpp"

#include <cmath>

#include "engine/core/world.hpp"

namespace game {

void PulsingAnimation::Start() {
  originalScale = transform().localScale();
  gameObject().SetActive(false);
}

void PulsingAnimation::StartPulsing() {
  isPulsing = true;
  gameObject().SetActive(true);
}

void PulsingAnimation::StopPulsing() {
  isPulsing = false;
  gameObject().SetActive(false);
}

void PulsingAnimation::Update() {
  if (!isPulsing) return;
  const float phase = std::fmod(static_cast<float>(world().time()) * pulseSpeed, 2 * pulseAmount);
  const float p = pulseAmount - std::fabs(phase - pulseAmount);
  transform().setLocalScale(originalScale * (1 + p));
}

}  // namespace game
