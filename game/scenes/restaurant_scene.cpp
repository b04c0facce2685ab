#include "game/scenes/restaurant_scene.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/merge/game_controller.hpp"
#include "game/merge/merge_content.hpp"
#include "game/merge/timer_box.hpp"
#include "game/scenes/merge_board_builder.hpp"
#include "game/scenes/scene_common.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/scenes/top_bar.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {
namespace {

// Until the scene switch comes, the way back to the ponds saves what a switch saves here.
void BuildPondButton(eng::World& world, eng::GameObject& canvas) {
  eng::Button& button = ui::MakeButton(canvas, "PondButton", "Pond", ui::Anchor::BottomLeft,
                                       {24, 30}, {260, 160}, palette::kGrassDark);
  eng::World* w = &world;
  button.AddClickAction(button, "LoadScene.Pond", [w] {
    if (TimerBox* timer = TimerBox::Instance()) timer->SaveTimer();
    if (GameController* board = GameController::instance()) board->SaveSlotData();
    w->LoadScene(kPondScene);
  });
}

}  // namespace

void RegisterRestaurantScene(eng::World& world) {
  // The merge content is checked at start, before any scene is built.
  LoadMergeContent(world);
  world.RegisterScene(kRestaurantScene, [](eng::World& w) {
    BuildGameSystems(w);
    BuildMainCamera(w, 0, 0, 9.6f);
    eng::Canvas& canvas = ui::MakeCanvas(w, "Canvas");
    BuildTopBar(canvas.gameObject());
    BuildMergeBoard(w, canvas.gameObject());
    BuildPondButton(w, canvas.gameObject());
  });
}

}  // namespace game
