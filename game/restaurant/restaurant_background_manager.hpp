#pragma once
// The restaurant's level: it rises when every counted family's decor level has passed it.
// The merge board reads its highest level; the rise itself comes with the restaurant.

#include <vector>

#include "engine/core/component.hpp"
#include "game/merge/game_resources.hpp"

namespace eng {
class ParticleSystem;
}

namespace game {

class BackgroundController;
class BoxMergeController;
class SliderLevelMerge;

class RestaurantBackgroundManager : public eng::Component {
  LK_COMPONENT(RestaurantBackgroundManager)
  LK_FIELDS(gameResources, backgroundControllers, sliderLevelMerge, boxMergeController,
            particleSystemCoin, signBoard, maxLevelRestaurant, cauntGroundM)

 public:
  std::vector<GameResourcesRef> gameResources;  // the families that count
  std::vector<eng::Ref<BackgroundController>> backgroundControllers;
  eng::Ref<SliderLevelMerge> sliderLevelMerge;
  eng::Ref<BoxMergeController> boxMergeController;
  eng::Ref<eng::ParticleSystem> particleSystemCoin;
  eng::Ref<eng::GameObject> signBoard;
  int maxLevelRestaurant = 0;  // the highest restaurant level
  int cauntGroundM = 0;        // the restaurant level last read
};

}  // namespace game
