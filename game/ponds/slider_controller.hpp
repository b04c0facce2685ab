#pragma once
// A test component: fills a slider over time through three ranges.

#include "engine/core/component.hpp"

namespace eng {
class Slider;
}

namespace game {

class SliderController : public eng::Component {
  LK_COMPONENT(SliderController)
  LK_FIELDS(slider, fillSpeed, currentMinValue_, currentMaxValue_, currentStage_)

 public:
  eng::Ref<eng::Slider> slider;
  float fillSpeed = 1;

  int currentStage() const { return currentStage_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void SwitchRange(float minimum, float maximum);

  float currentMinValue_ = 0;
  float currentMaxValue_ = 10;
  int currentStage_ = 0;
};

}  // namespace game
