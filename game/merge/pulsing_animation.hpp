#pragma once
// A highlight that grows and shrinks in a triangle wave while it is switched on.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class PulsingAnimation : public eng::Component {
  LK_COMPONENT(PulsingAnimation)
  LK_FIELDS(pulseSpeed, pulseAmount, originalScale_, isPulsing_)

 public:
  float pulseSpeed = 2;
  float pulseAmount = 0.1f;

  bool isPulsing() const { return isPulsing_; }

  void StartPulsing();
  void StopPulsing();

 protected:
  void Start() override;
  void Update() override;

 private:
  eng::Vec3 originalScale_{1, 1, 1};
  bool isPulsing_ = false;
};

}  // namespace game
