/*
 * Counts fixed steps on a slider while active, then hides the slider's object and stops counting.
 */
#include "game/shop/circle_slider_shopper.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/slider.hpp"

namespace game {

void CircleSliderShopper::Start() {
  sliderCircle->setMaxValue(maxTimer);
  sliderCircle->setValue(0);
}

void CircleSliderShopper::OnEnable() {
  counter = 0;
  if (sliderCircle) sliderCircle->setValue(0);
  isActive = true;
}

void CircleSliderShopper::StartSlider() {
  isActive = true;
  sliderCircle->gameObject().SetActive(true);
  counter = 0;
  sliderCircle->setValue(0);
}

void CircleSliderShopper::DisableSlider() {
  sliderCircle->gameObject().SetActive(false);
  isActive = false;
}

// The step after the maximum is reached does the hiding. With maxTimer 10 and stepTimer 4 the
// counter goes 4, 8, 12, and the fourth step hides the ring.
void CircleSliderShopper::FixedUpdate() {
  if (!isActive) return;
  if (counter < maxTimer) {
    counter += stepTimer;
    sliderCircle->setValue(counter);
  } else {
    DisableSlider();
  }
}

}  // namespace game
