#pragma once
// A small progress ring: from its start (or activation) it fills by `stepTimer` at every fixed
// step of the simulation clock up to `maxTimer`, then hides itself. The restaurant's waiters
// show it while they take an order and wait at the counter.

#include "engine/core/component.hpp"

namespace eng {
class Slider;
}

namespace game {

class CircleSliderShopper : public eng::Component {
  LK_COMPONENT(CircleSliderShopper)
  LK_FIELDS(sliderCircle, maxTimer, stepTimer, counter, isActive)

 public:
  eng::Ref<eng::Slider> sliderCircle;
  float maxTimer = 10;     // the ring's maximum
  float stepTimer = 0.1f;  // added at every fixed step

  void StartSlider();
  void DisableSlider();
  bool IsActive() const { return isActive; }
  float Counter() const { return counter; }

 protected:
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  float counter = 0;
  bool isActive = false;
};

}  // namespace game
