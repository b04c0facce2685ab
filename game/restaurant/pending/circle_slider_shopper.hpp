#pragma once
// TEMPORARY stand-in for the shop's progress ring (see README.txt in this folder).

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
  float maxTimer = 10;
  float stepTimer = 0.1f;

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
