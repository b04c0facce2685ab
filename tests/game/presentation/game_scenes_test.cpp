// The camera, the scene switch and the offline panel as the game's two scenes wire them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/economy/offline_earnings.hpp"
#include "game/merge/game_controller.hpp"
#include "game/merge/slot.hpp"
#include "game/presentation/scene_transition.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/support/kept_save_fixture.hpp"

namespace {

// Opens the game's real scenes on a store and a clock that outlive the world, then plays them by
// pointer input alone. A test writes its save first and loads a scene after, because the scene
// reads the store as it comes up. Taps go to the centre of a named object, so the layout and the
// routing of input are tested as well. Quitting and reopening replaces the world but keeps the
// save, which is how time away is measured.
class GameScenesTest : public testing_support::KeptSaveTest {
 protected:
  GameScenesTest() { OpenGame(); }

  // Frames with the wall clock moving along.
  void Frames(int n) {
    // The clock and the world advance by the same sixtieth of a second, so that time read from the
    // wall clock agrees with frame time.
    for (int i = 0; i < n; ++i) {
      clock().AdvanceSeconds(1.0 / 60);
      world().Step(1.0f / 60);
    }
  }
  void Load(const char* scene) {
    world().LoadScene(scene);
    Frames(2);
  }
  void Tap(const std::string& name) {
    // A failed ASSERT leaves only this helper; the calling test carries on, so its own scene check
    // after a tap still matters.
    eng::GameObject* target = world().Find(name);
    ASSERT_NE(target, nullptr) << name;
    ASSERT_TRUE(target->activeInHierarchy()) << name;
    const eng::Vec2 at = eng::EnsureRectTransform(*target).ScreenRect().center();
    // Press and release are queued together, and the frames that follow let the tap and any scene
    // switch it starts take effect.
    input().QueuePointerDown(at);
    input().QueuePointerUp(at);
    Frames(3);
  }
  // Quits, and opens the game again `minutes` later in `scene`.
  void Reopen(const char* scene, double minutes) {
    // The world quits before the clock moves, so the exit time is stamped first and the minutes
    // count as time away.
    QuitWorld();
    clock().AdvanceSeconds(minutes * 60);
    OpenGame();
    Load(scene);
  }
  // A new world on the same store and clock, with the game's scenes.
  void OpenGame() { game::RegisterGameScenes(OpenWorld()); }
  eng::Input& input() { return world().Service<eng::Input>(); }
  game::OfflineEarnings& offline() {
    const auto all = world().FindObjectsOfType<game::OfflineEarnings>();
    EXPECT_EQ(all.size(), 1u) << "one per scene";
    return *all.front();
  }
  game::ScreenScroll& scroll() {
    const auto all = world().FindObjectsOfType<game::ScreenScroll>();
    EXPECT_EQ(all.size(), 1u);
    return *all.front();
  }
};

// Both switches are shown: the player is past the tutorial, whose first steps keep the restaurant
// scene's bar for later.
TEST_F(GameScenesTest, EachSceneScrollsItsMainCameraAndSwitchesToTheOther) {
  store().SetInt("TutorialStep", 100);
  Load(game::kPondScene);
  EXPECT_EQ(scroll().camera.get(), eng::Camera::Main(world()));
  // Called only for its check that the scene holds exactly one offline panel.
  offline();
  Tap("RestaurantButton");
  ASSERT_EQ(world().activeSceneName(), game::kRestaurantScene);
  EXPECT_EQ(scroll().camera.get(), eng::Camera::Main(world()));
  offline();
  EXPECT_EQ(world().FindObjectsOfType<game::SceneTransition>().size(), 1u);
  Tap("PondButton");
  EXPECT_EQ(world().activeSceneName(), game::kPondScene);
}

TEST_F(GameScenesTest, EitherSceneOffersTheTimeAwayAndASwitchStampsTheTime) {
  store().SetInt("TutorialStep", 100);
  store().SetString("LastExitTime", "2026-12-18 08:00:00");
  Load(game::kPondScene);
  ASSERT_TRUE(offline().offerOpen());
  Tap("CollectButton");
  EXPECT_EQ(store().GetString("COIN"), "3613");
  Tap("RestaurantButton");
  ASSERT_EQ(world().activeSceneName(), game::kRestaurantScene);
  EXPECT_FALSE(offline().offerOpen());
  // Moves the wall clock without stepping a frame. Had the switch to the ponds not stamped the
  // time, these twenty minutes would be offered as earnings there.
  clock().AdvanceSeconds(20 * 60);  // twenty minutes at the restaurant
  Tap("PondButton");
  ASSERT_EQ(world().activeSceneName(), game::kPondScene);
  EXPECT_FALSE(offline().offerOpen()) << "the switch itself is the exit the ponds measure from";
  Tap("RestaurantButton");

  // Closed in the restaurant, reopened there an hour later.
  Reopen(game::kRestaurantScene, 60);
  ASSERT_TRUE(offline().offerOpen());
  // Sixty minutes away at 30 coins each make 1800.
  EXPECT_EQ(offline().earningsCaunt(), 60 * 30);
  Tap("CollectButton");
  // The 3613 collected earlier plus 1800.
  EXPECT_EQ(store().GetString("COIN"), "5413");
}

TEST_F(GameScenesTest, DraggingAMergeItemLeavesTheCameraWhereItIs) {
  // Zeros are real values here: the three keys together put an item into slot 7 when the
  // restaurant loads.
  store().SetInt("Slot_7_itemId", 0);
  store().SetInt("Slot_7_itemIndex", 0);
  store().SetInt("Slot_7_itemType", 0);
  Load(game::kRestaurantScene);
  game::ScreenScroll& camera = scroll();
  const eng::Vec3 start = camera.camera->transform().position();
  const game::GameController* board = game::GameController::instance();
  ASSERT_NE(board, nullptr);
  const eng::Vec3 item = board->slots.at(7)->transform().position();
  // The slot lies in the world but the pointer works in screen coordinates, so the press point
  // goes through the camera.
  const eng::Vec3 at = camera.camera->WorldToScreenPoint(item);
  input().QueuePointerDown({at.x, at.y});
  Frames(1);
  // Without this check the test could pass for the wrong reason, with a press that missed the
  // item.
  ASSERT_TRUE(board->carryingItem()) << "the board picked the item up";
  for (int i = 1; i <= 10; ++i) {
    // Ten moves of 20, one a frame, make a drag of 200 along y, the axis compared below.
    input().QueuePointerMove({at.x, at.y - 20.0f * static_cast<float>(i)});
    Frames(1);
  }
  EXPECT_FLOAT_EQ(camera.camera->transform().position().y, start.y);
  input().QueuePointerUp({at.x, at.y - 200});
  Frames(2);
}

}  // namespace
