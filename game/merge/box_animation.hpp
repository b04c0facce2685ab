#pragma once
// The box's idle breathing, and a jumping loop that can be started on it.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class BoxAnimation : public eng::Component {
  LK_COMPONENT(BoxAnimation)
  LK_FIELDS(jumpHeight, jumpDuration, shakeStrength, shakeDuration, shakeVibrato, shakeRandomness,
            initialPosition_)

 public:
  float jumpHeight = 3;
  float jumpDuration = 0.5f;
  float shakeStrength = 0.2f;
  float shakeDuration = 0.3f;
  int shakeVibrato = 10;
  float shakeRandomness = 90;

  void AnimateBox();

 protected:
  void Start() override;

 private:
  eng::Vec3 initialPosition_;
};

}  // namespace game
