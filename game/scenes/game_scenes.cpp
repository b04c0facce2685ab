#include "game/scenes/game_scenes.hpp"

#include "engine/core/world.hpp"
#include "game/scenes/pond_scene.hpp"
#include "game/scenes/restaurant_scene.hpp"

namespace game {

void RegisterGameScenes(eng::World& world) {
  RegisterPondScene(world);
  RegisterRestaurantScene(world);
}

}  // namespace game
