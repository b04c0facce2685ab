#include "game/scenes/restaurant_scene.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "game/merge/merge_content.hpp"
#include "game/scenes/merge_board_builder.hpp"
#include "game/scenes/offline_panel.hpp"
#include "game/scenes/scene_common.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/scenes/scene_switch.hpp"
#include "game/scenes/top_bar.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {

void RegisterRestaurantScene(eng::World& world) {
  // The merge content is checked at start, before any scene is built.
  LoadMergeContent(world);
  world.RegisterScene(kRestaurantScene, [](eng::World& w) {
    BuildGameSystems(w);
    // The restaurant will stand above the board and the camera will scroll up to it. Until it
    // is built the camera stays put: the board's track and box sit on the canvas, and moving
    // the world alone would pull the board away from them.
    BuildScrollingCamera(w, 0, 0, 9.6f, {0, 0, 0, 0});
    eng::Canvas& canvas = ui::MakeCanvas(w, "Canvas");
    BuildTopBar(BuildSafeArea(canvas.gameObject()));
    BuildMergeBoard(w, canvas.gameObject());
    BuildSceneSwitchButton(canvas.gameObject(), kPondScene, "Pond", ui::Anchor::BottomLeft);
    BuildOfflineEarningsPanel(w);
  });
}

}  // namespace game
