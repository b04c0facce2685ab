#include "game/scenes/restaurant_scene.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/scenes/scene_common.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/scenes/top_bar.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {

void RegisterRestaurantScene(eng::World& world) {
  world.RegisterScene(kRestaurantScene, [](eng::World& w) {
    BuildGameSystems(w);
    BuildMainCamera(w, 0, 0, 8);
    eng::Canvas& canvas = ui::MakeCanvas(w, "Canvas");
    BuildTopBar(canvas.gameObject());
  });
}

}  // namespace game
