#pragma once
// A test component: fills a slider over time through three ranges.

#include "engine/core/component.hpp"

namespace eng {
class Slider;
}

namespace game {

class SliderController : public eng::Component {
  LK_COMPONENT(SliderController)
  LK_FIELDS(slider, fillSpeed, currentMinValue, currentMaxValue, currentStage)

 public:
  eng::Ref<eng::Slider> slider;
  float fillSpeed = 1;
  float currentMinValue = 0;
  float currentMaxValue = 10;
  int currentStage = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SwitchRange(float minimum, float maximum);
};

}  // namespace game
