#pragma once
// The restaurant's level: it rises by one when every counted family's decor level has passed
// it, then the merge board's level bar fills, its star flies, the sign board pops, coins burst
// and the floors change. The merge board reads its highest level.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/merge/game_resources.hpp"
#include "game/merge/restaurant_level_source.hpp"

namespace eng {
class ParticleSystem;
}

namespace game {

class BackgroundController;
class BoxMergeController;
class RestaurantManager;
class SliderLevelMerge;

class RestaurantBackgroundManager : public RestaurantLevelSource {
  LK_COMPONENT(RestaurantBackgroundManager)
  LK_FIELDS(gameResources, backgroundControllers, sliderLevelMerge, boxMergeController,
            particleSystemCoin, signBoard, restaurantManager, maxLevelRestaurant, cauntGroundM)

 public:
  std::vector<GameResourcesRef> gameResources;  // the families that count
  std::vector<eng::Ref<BackgroundController>> backgroundControllers;
  eng::Ref<SliderLevelMerge> sliderLevelMerge;
  eng::Ref<BoxMergeController> boxMergeController;
  eng::Ref<eng::ParticleSystem> particleSystemCoin;
  eng::Ref<eng::GameObject> signBoard;
  // Shows what the new level brings once the celebration ends; unset where there is none.
  eng::Ref<RestaurantManager> restaurantManager;
  int maxLevelRestaurant = 0;  // the highest restaurant level
  int MaxLevelRestaurant() const override { return maxLevelRestaurant; }

  // Listener of the board's decor event (the family is not used): raises the level by one when
  // every counted decor level is above it.
  void VerificationChangeGround(ItemType value);
  // For binding in the scene: what the pond scene opens on arrival.
  void OpenMenu(int value);

  // The level check alone: the level the stored decor levels call for, one step at most.
  int CheckValue() const;

 protected:
  void Start() override;

 private:
  static constexpr int kFirstPieceStep = 3;  // the first piece on its way to the track
  static constexpr int kLevelStep = 5;       // the step that waits for the level to rise

  eng::Routine Celebration();
  eng::Routine TutorialAfterRise();
  // Sends the new room's tutorial step when the level has risen during the board's steps.
  void MoveTutorialOn() const;

  int cauntGroundM = 0;           // the restaurant level last read
  eng::Vec3 signScale_{1, 1, 1};  // the sign board's size, which it pops in to
};

}  // namespace game
