#pragma once
// A test component: each tap of its button moves the slider one `incrementValue` along; a full
// slider starts again at 0 with the next maximum of `XBonus`, until the list is used up and the
// button stops taking taps.

#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class Button;
class Slider;
}  // namespace eng

namespace game {

class SliderControllerT : public eng::Component {
  LK_COMPONENT(SliderControllerT)
  LK_FIELDS(XBonus, slider, increaseButton, counter_, incrementValue)

 public:
  std::vector<int> XBonus{5, 10, 20, 30, 25, 40, 5, 20};
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::Button> increaseButton;
  float incrementValue = 1;

  int counter() const { return counter_; }
  // Bound to the button when it starts.
  void IncreaseValue();

 protected:
  void Start() override;

 private:
  int counter_ = 0;
};

}  // namespace game
