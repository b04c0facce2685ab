#include "game/restaurant/background_controller.hpp"

#include "engine/core/world.hpp"
#include "game/restaurant/restaurant_level.hpp"

namespace game {

void BackgroundController::Start() {
  ActiveGround();
}

void BackgroundController::ActiveGround() {
  // A stored level past the set shows its last picture rather than a room without a floor.
  cauntGround = static_cast<int>(RestaurantLevelIndex(world(), imageGround.size()));
  for (std::size_t i = 0; i < imageGround.size(); ++i)
    imageGround[i]->SetActive(static_cast<int>(i) == cauntGround);
}

}  // namespace game
