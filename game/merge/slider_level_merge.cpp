/*
 * Shows the stored restaurant level as a sliding bar with level images. Start sets the bar's range
 * before the first update, and the images are repainted only when the slide ends. MoveStarSlider
 * goes by the bar's current value, not the store, so its target depends on whether the bar has
 * already moved.
 */
#include "game/merge/slider_level_merge.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "game/common/stored_keys.hpp"
#include "game/merge/restaurant_level_source.hpp"
#include "game/merge/star_particle.hpp"

namespace game {

void SliderLevelMerge::Start() {
  maxLevel_ = backgroundManager->MaxLevelRestaurant();
  slider->setMinValue(0);
  slider->setMaxValue(static_cast<float>(maxLevel_));
  UpdateSliderValue();
}

void SliderLevelMerge::UpdateSliderValue() {
  const auto level = static_cast<float>(world().store().GetInt(keys::kRestaurantLevel, 0));
  // The slide can outlast this component, so the callback checks the reference before using it.
  eng::Ref<SliderLevelMerge> self(this);
  eng::Tweens::ValueTo(*slider, level, 0.9f).OnComplete([self] {
    if (self) self->RefreshImages();
  });
}

void SliderLevelMerge::RefreshImages() {
  const float value = slider->value();
  for (std::size_t i = 0; i < images.size(); ++i) {
    eng::Image& image = *images[i];
    // Image 0 is lit even at level 0; a value of 2 lights images 0, 1 and 2.
    if (static_cast<float>(i) <= value) {
      image.sprite = i == 0 ? spritesOne : spritesActv;
    } else {
      image.sprite = spritesNotActv;
    }
  }
}

void SliderLevelMerge::MoveStarSlider() {
  // Rounded down first, so 2 and 2.6 both aim at image 3. Past the last image no star flies.
  const auto next = static_cast<std::size_t>(std::floor(slider->value())) + 1;
  if (next >= images.size()) return;
  // The next level's image, in the local units of the canvas rectangle that holds the star.
  const eng::Vec3 world = images[next]->transform().position();
  const eng::Vec3 local = canvasRectTransform->transform().InverseTransformPoint(world);
  starParticle->FireStar(local.xy());
}

}  // namespace game
