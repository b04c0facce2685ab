#include "game/scenes/restaurant_scene.hpp"

#include "engine/core/world.hpp"
#include "game/scenes/scene_common.hpp"
#include "game/scenes/scene_names.hpp"

namespace game {

void RegisterRestaurantScene(eng::World& world) {
  world.RegisterScene(kRestaurantScene, [](eng::World& w) {
    BuildGameSystems(w);
    BuildMainCamera(w, 0, 0, 8);
  });
}

}  // namespace game
