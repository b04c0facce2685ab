#pragma once
// The restaurant's level on the merge board: a bar with one image per level and the star that
// flies from the next level when the restaurant rises.

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class Image;
class RectTransform;
class Slider;
}  // namespace eng

namespace game {

class RestaurantLevelSource;
class StarParticle;

class SliderLevelMerge : public eng::Component {
  LK_COMPONENT(SliderLevelMerge)
  LK_FIELDS(slider, images, spritesActv, spritesNotActv, spritesOne, starParticle,
            canvasRectTransform, backgroundManager, maxLevel_)

 public:
  eng::Ref<eng::Slider> slider;
  std::vector<eng::Ref<eng::Image>> images;  // one per restaurant level
  std::string spritesActv;                   // a reached level
  std::string spritesNotActv;                // a level not reached yet
  std::string spritesOne;                    // the first image, reached
  eng::Ref<StarParticle> starParticle;
  eng::Ref<eng::RectTransform> canvasRectTransform;
  eng::Ref<RestaurantLevelSource> backgroundManager;

  // The highest restaurant level, read from the restaurant when it starts.
  int maxLevel() const { return maxLevel_; }

  void UpdateSliderValue();
  void MoveStarSlider();

 protected:
  void Start() override;

 private:
  void RefreshImages();

  int maxLevel_ = 0;
};

}  // namespace game
