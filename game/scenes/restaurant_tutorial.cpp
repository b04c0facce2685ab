#include "game/scenes/restaurant_tutorial.hpp"

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "game/presentation/scene_transition.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/scenes/tutorial_layer.hpp"
#include "game/tutorial/tutorial_manager.hpp"
#include "game/tutorial/tutorial_pointer.hpp"

namespace game {
namespace {

constexpr const char* kOpen = "ButtonRestOpen";
constexpr const char* kMoreCoins = "AddCurrency";
constexpr const char* kBox = "Box";
constexpr const char* kView = "ButtonView";
constexpr const char* kToPonds = "PondButton";
constexpr const char* kToBoardCard = "TutorialToBoard";
constexpr const char* kToPondsCard = "TutorialToPonds";

// The cards' centres from the screen's centre: over the board's track, and low over the board
// under the room the camera looks at.
constexpr eng::Vec2 kToBoardCardAt{0, 120};
constexpr eng::Vec2 kToPondsCardAt{0, -560};

constexpr int kPointerCount = 10;

std::vector<PointerStop> StopsOf(int step) {
  switch (step) {
    case 0:
      // Come before the bar was full: the shop's coins fill it as well as the ponds' do.
      return {{.target = kOpen, .caption = "Open your restaurant!"},
              {.target = kMoreCoins, .caption = "Coins fill the opening bar", .dims = false}};
    case 1:
      return {{.target = kToBoardCard}};
    case 2:
      return {{.target = kBox, .caption = "Open the box"}};
    case 3:
      return {{.caption = "Drag it to its track", .dims = false, .boardToTrack = true}};
    case 4:
      return {{.target = kBox, .caption = "Open the next box"}};
    case 5:
      return {{.caption = "Each piece to its track", .dims = false, .boardToTrack = true}};
    case 6:
      return {{.target = kView, .caption = "Level 1! See your restaurant"}};
    case 7:
      // The new room shows, undimmed, above the card.
      return {{.target = kToPondsCard, .dims = false}};
    default:
      return {{.target = kToPonds, .caption = "On to the ponds"}};
  }
}

}  // namespace

void BuildRestaurantTutorial(eng::World& world, const RestaurantTutorialParts& parts) {
  eng::GameObject& layer = BuildTutorialLayer(world);
  eng::GameObject& object = world.CreateObject("TutorialManager");
  auto& manager = object.AddComponent<TutorialManager>();
  std::vector<TutorialPointer*> pointers;
  for (int step = 0; step < kPointerCount; ++step) {
    TutorialPointer& pointer = BuildPointer(layer, step, StopsOf(step));
    manager.pointers.emplace_back(pointer.gameObject());
    pointers.push_back(&pointer);
  }
  manager.buttonPondMerge = parts.pond.gameObject();
  manager.buttonMenuMerge = parts.menu.gameObject();
  manager.buttonMergeMerge = parts.view.gameObject();
  manager.wayBack = parts.pond.gameObject();
  manager.screenScroll = parts.scroll;

  // Step 1: from the opened restaurant down to the board.
  eng::Button& toBoard = BuildTutorialCard(*pointers[1], kToBoardCard,
                                           "Open at last! Now furnish it from the merge board.",
                                           "To the board", kToBoardCardAt);
  LeadsToStep(toBoard, 2);
  const eng::Ref<ScreenScroll> scroll(parts.scroll);
  toBoard.AddClickAction(parts.scroll, "ScreenScroll.SmoothMoveCameraByY", [scroll] {
    if (!scroll || !scroll->camera) return;
    const float y = scroll->camera->transform().position().y;
    scroll->StartRoutine(scroll->SmoothMoveCameraByY(scroll->minY - y));
  });

  // Step 6: the restaurant's first level, seen from the board's view button.
  LeadsToStep(parts.view, 7);

  // Step 7: back to the ponds, whose buttons the first steps had hidden here.
  eng::Button& toPonds = BuildTutorialCard(*pointers[7], kToPondsCard,
                                           "Level 1! More coins at the ponds make it grow.",
                                           "To the ponds", kToPondsCardAt);
  LeadsToStep(toPonds, 8);
  if (auto* transition = world.FindObjectOfType<SceneTransition>(true)) {
    const eng::Ref<SceneTransition> switcher(*transition);
    toPonds.AddClickAction(*transition, "SceneTransition.LoadSceneAsync",
                           [switcher] { switcher->LoadSceneAsync(std::string(kPondScene)); });
  }
}

}  // namespace game
