/*
 * Update advances the slider by fillSpeed per second and, on reaching the current maximum, moves
 * it to the next range: 0 to 10, then 11 to 25, then 26 to 50.
 */
#include "game/ponds/slider_controller.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"

namespace game {

void SliderController::Start() {
  if (!slider) {
    world().log().Error("Slider не привязан!");
    return;
  }
  slider->setMinValue(currentMinValue_);
  slider->setMaxValue(currentMaxValue_);
  slider->setValue(currentMinValue_);
}

void SliderController::Update() {
  if (!slider) return;
  slider->setValue(slider->value() + fillSpeed * world().deltaTime());
  if (slider->value() < currentMaxValue_) return;
  // Stage 2 matches neither branch, so the last range stays in place once it is full.
  if (currentStage_ == 0) {
    currentStage_ = 1;
    SwitchRange(11, 25);
  } else if (currentStage_ == 1) {
    currentStage_ = 2;
    SwitchRange(26, 50);
  }
}

void SliderController::SwitchRange(float minimum, float maximum) {
  currentMinValue_ = minimum;
  currentMaxValue_ = maximum;
  slider->setMinValue(minimum);
  slider->setMaxValue(maximum);
  slider->setValue(minimum);
}

}  // namespace game
