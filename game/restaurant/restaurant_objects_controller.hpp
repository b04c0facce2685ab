#pragma once
// One furniture piece of the restaurant: it shows its family's decor level, which the merge
// board's upgrade track raises, and pops in with the new picture a moment after each rise.
// The flower pot's decor follows the restaurant level instead: 1 at level 1, 2 from level 2.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/merge/game_resources.hpp"

namespace eng {
class SpriteRenderer;
}

namespace game {

class RestaurantObjectsController : public eng::Component {
  LK_COMPONENT(RestaurantObjectsController)
  LK_FIELDS(gameResources, imageObjects, levelRestaurantObjects, restaurantLevelKey, waitSeconds)

 public:
  GameResourcesRef gameResources;  // the family and its picture per decor level
  eng::Ref<eng::SpriteRenderer> imageObjects;
  float waitSeconds = 0;  // from the decor event to the new picture

  // Listener of the board's decor event: a rise of this piece's family refreshes it.
  void ActiveObjectsRestaurant(ItemType value);
  // For binding in the scene; sends the ground event, which nothing hears.
  void StarChangeGraund();

 protected:
  void Awake() override;
  void Start() override;

 private:
  eng::Routine RefreshAfterWait();
  void Refresh();

  int levelRestaurantObjects = 0;  // the decor level last shown
  std::string restaurantLevelKey;  // "Table_RESTAURANT_LEVEL"
  eng::Vec3 fullScale_{1, 1, 1};   // the size it pops in to
};

}  // namespace game
