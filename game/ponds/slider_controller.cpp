#include "game/ponds/slider_controller.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"

namespace game {

void SliderController::Start() {
  if (!slider) {
    world().log().Error("Slider не привязан!");
    return;
  }
  slider->setMinValue(currentMinValue);
  slider->setMaxValue(currentMaxValue);
  slider->setValue(currentMinValue);
}

void SliderController::Update() {
  if (!slider) return;
  slider->setValue(slider->value() + fillSpeed * world().deltaTime());
  if (slider->value() < currentMaxValue) return;
  if (currentStage == 0) {
    currentStage = 1;
    SwitchRange(11, 25);
  } else if (currentStage == 1) {
    currentStage = 2;
    SwitchRange(26, 50);
  }
}

void SliderController::SwitchRange(float minimum, float maximum) {
  currentMinValue = minimum;
  currentMaxValue = maximum;
  slider->setMinValue(minimum);
  slider->setMaxValue(maximum);
  slider->setValue(minimum);
}

}  // namespace game
