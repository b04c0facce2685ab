/*
 * Steps one slider through a list of maxima: Start loads the current entry and binds the button,
 * and each press adds to the value until it is full.
 */
#include "game/presentation/slider_controller_t.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"

namespace game {

void SliderControllerT::Start() {
  if (XBonus.empty() || !slider || !increaseButton) {
    world().log().Error("Не все компоненты назначены в инспекторе!");
    return;
  }
  slider->setMinValue(0);
  slider->setMaxValue(static_cast<float>(XBonus[static_cast<std::size_t>(counter_)]));
  slider->setValue(0);
  increaseButton->onClick.AddListener(this, &SliderControllerT::IncreaseValue);
}

void SliderControllerT::IncreaseValue() {
  slider->setValue(slider->value() + incrementValue);
  // With the default values, five presses fill the first maximum of 5, and the sixth counts
  // towards 10.
  if (slider->value() < slider->maxValue()) return;
  ++counter_;
  if (static_cast<std::size_t>(counter_) < XBonus.size()) {
    // Emptied before the maximum changes, so a smaller next maximum, as from 30 to 25, does not
    // meet the old full value.
    slider->setValue(0);
    slider->setMaxValue(static_cast<float>(XBonus[static_cast<std::size_t>(counter_)]));
  } else {
    world().log().Info("Обработка массива завершена!");
    increaseButton->setInteractable(false);
  }
}

}  // namespace game
