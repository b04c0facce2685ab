#include "game/scenes/pond_scene.hpp"

#include "engine/core/world.hpp"
#include "game/scenes/scene_common.hpp"
#include "game/scenes/scene_names.hpp"

namespace game {

void RegisterPondScene(eng::World& world) {
  world.RegisterScene(kPondScene, [](eng::World& w) {
    BuildGameSystems(w);
    BuildMainCamera(w, 0, 0, 8);
  });
}

}  // namespace game
