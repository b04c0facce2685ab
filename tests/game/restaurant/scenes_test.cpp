// The restaurant in both scenes as the game builds them: the camera between the board and the
// room, and the opening bar fed in either scene.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/another_script.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/restaurant/button_rest_open.hpp"
#include "game/restaurant/restaurant_open_slider.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/game/restaurant/restaurant_fixture.hpp"

namespace {

// Opens the pond and restaurant scenes as the game registers them and checks what they share: a
// camera that can rise, and the restaurant's opening progress. Coins earned through AnotherScript
// reach the stored progress and come back as the bar's text. A scene is changed either inside one
// world with LoadScene or by OpenScene, which quits the old world and builds a new one on the same
// store.
class ScenesTest : public restaurant_test::RestaurantTest {
 protected:
  float CameraY() { return eng::Camera::Main(world())->transform().position().y; }
  void Earn(long long coins) { Find<game::AnotherScript>().AddCoins(coins); }
  std::string BarText() {
    return game::RestaurantOpenSlider::Instance()->openRestaurantText->text();
  }
  // Screen pixels between the board's first slot and the track above it.
  float TrackAboveBoard() {
    // The slot is a world object and the track an interface rectangle, so the slot is projected to
    // screen pixels before the two heights are subtracted.
    const eng::Camera& camera = *eng::Camera::Main(world());
    const float slot = camera.WorldToScreenPoint(Object("Slot_0").transform().position()).y;
    const float track = Object("Track_Table").GetComponent<eng::RectTransform>()->ScreenRect().y;
    return track - slot;
  }
};

TEST_F(ScenesTest, TheRestaurantCameraRestsOnTheBoardAndRisesToTheRoomWithTheBoardsTrack) {
  OpenScene(game::kRestaurantScene);
  const game::ScreenScroll& scroll = Find<game::ScreenScroll>();
  EXPECT_EQ(CameraY(), 0);
  EXPECT_EQ(scroll.minY, 0);
  EXPECT_GT(scroll.maxY, 10) << "the room lies above the board";
  const float gap = TrackAboveBoard();

  // An argument of 10 is expected to lift the camera by 2.5 units, and 1.1 seconds leave time for
  // the move to end.
  Find<game::ScreenScroll>().MoveCamera(10);
  Seconds(1.1);
  EXPECT_NEAR(CameraY(), 2.5, 1e-4);
  EXPECT_NEAR(TrackAboveBoard(), gap, 1) << "the track scrolls with the board";
}

TEST_F(ScenesTest, ThePondCameraCanRiseFromWhereItStarts) {
  OpenScene(game::kPondScene);
  // The start height is read rather than assumed to be 0, so the check covers the rise alone.
  const float start = CameraY();
  Find<game::ScreenScroll>().MoveCamera(10);
  Seconds(1.1);
  EXPECT_NEAR(CameraY(), start + 2.5f, 1e-4);
}

TEST_F(ScenesTest, EveryCoinCountsOnceTowardTheOpeningInWhicheverSceneItIsGained) {
  OpenScene(game::kPondScene);
  Earn(100);
  EXPECT_EQ(store().GetString("OpenRestaurantProgress"), "100");
  EXPECT_EQ(BarText(), "100 / 1.0k");

  // Changing the scene inside the same world must neither lose the 100 coins nor count them again.
  world().LoadScene(game::kRestaurantScene);
  Frames(1);
  EXPECT_EQ(BarText(), "100 / 1.0k");
  // If a bar from the pond scene still counted alongside this one, the 50 would be added twice and
  // the store would hold 200.
  Earn(50);
  EXPECT_EQ(store().GetString("OpenRestaurantProgress"), "150");

  world().LoadScene(game::kPondScene);
  Frames(1);
  EXPECT_EQ(BarText(), "150 / 1.0k");
}

TEST_F(ScenesTest, ThePondDisplayOnlyShowsAndGoesOnceTheRestaurantIsOpen) {
  store().SetString("OpenRestaurantProgress", "1000");  // TutorialStep 0: a new player
  OpenScene(game::kPondScene);
  const float start = CameraY();
  Earn(5);
  Seconds(1.5);
  EXPECT_EQ(CameraY(), start) << "the pond scene's camera never moves for the bar";
  EXPECT_TRUE(Object("OpenInRestaurant").activeSelf());
  EXPECT_TRUE(Object("RestaurantOpening").activeSelf());

  // OpenScene builds a new world on the same store, so the flag is already there when the pond
  // scene loads.
  store().SetInt("RESTAURANT_OPEN", 1);
  OpenScene(game::kPondScene);
  EXPECT_FALSE(Object("RestaurantOpening").activeSelf());
  Earn(5);  // the bar still hears the coins, capped
  EXPECT_EQ(store().GetString("OpenRestaurantProgress"), "1000");
}

TEST_F(ScenesTest, OnceOpenTheOpeningDisplayIsGoneForGood) {
  store().SetString("OpenRestaurantProgress", "1000");
  store().SetInt("TutorialStep", 100);
  OpenScene(game::kRestaurantScene);
  // The display has to be visible at first, or finding it hidden after the opening would prove
  // nothing.
  ASSERT_TRUE(Object("SliderRestOpen").activeSelf());
  Find<game::ButtonRestOpen>().OpenRestaurant();
  EXPECT_FALSE(Object("SliderRestOpen").activeSelf());
  Earn(10);  // the refresh shows the button again, inside the hidden display
  // Asks about the whole hierarchy because the button itself may be active again; only its hidden
  // parent keeps it off the screen.
  EXPECT_FALSE(Object("ButtonRestOpen").activeInHierarchy());
  // A new world on the same save shows that the opening was stored, not just held by the scene.
  OpenScene(game::kRestaurantScene);
  EXPECT_FALSE(Object("SliderRestOpen").activeSelf());
  EXPECT_TRUE(Object("Kitchen").activeSelf());
}

}  // namespace
