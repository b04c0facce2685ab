#include "game/presentation/screen_scroll.hpp"

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/input/box_collider_2d.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/common/instance_face.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/presentation/camera_drag_holder.hpp"
#include "game/scenes/scene_common.hpp"
#include "game/scenes/ui_kit.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using eng::Vec2;
using eng::Vec3;
using game::ScreenScroll;

// A 540 x 960 screen and a camera of half-height 8: 60 pixels per world unit, the camera's
// position at the screen's centre (270, 480).
constexpr float kPixelsPerUnit = 60;
constexpr Vec2 kCentre{270, 480};

class ScreenScrollTest : public testing_support::WorldTest {
 protected:
  ScreenScrollTest() { world().Service<eng::Screen>().SetSize(540, 960); }

  ScreenScroll& Build(const game::CameraBounds& bounds) {
    ScreenScroll& scroll = game::BuildScrollingCamera(world(), 0, 0, 8, bounds);
    Frames(1);
    return scroll;
  }
  eng::Input& input() { return world().Service<eng::Input>(); }
  void Press(Vec2 at) {
    input().QueuePointerDown(at);
    Frames(1);
  }
  void MoveTo(Vec2 at) {
    input().QueuePointerMove(at);
    Frames(1);
  }
  void Release(Vec2 at) {
    input().QueuePointerUp(at);
    Frames(1);
  }
  static Vec2 Offset(float unitsX, float unitsY) {
    return {kCentre.x + unitsX * kPixelsPerUnit, kCentre.y + unitsY * kPixelsPerUnit};
  }
  static Vec3 CameraAt(const ScreenScroll& scroll) { return scroll.camera->transform().position(); }
};

constexpr game::CameraBounds kWide{-100, 100, -100, 100};

// Something in the world that keeps, or gives up, the presses that land on it; offered for the
// whole world, it stands for the merge board carrying an item.
class Holder : public eng::Component, public game::CameraDragHolder {
  LK_COMPONENT(Holder)

 public:
  bool holds = true;
  bool HoldsCameraDrag() const override { return holds; }
  bool ReceivesPointer() const override { return true; }
};

// The camera knows holders only by their face: a press on one that holds stays put, a press on
// one that gives the press up drags, and the holder offered for the world keeps every press and
// the wheel until it lets go or is gone.
TEST_F(ScreenScrollTest, AHolderKeepsThePressFromTheCamera) {
  ScreenScroll& scroll = Build(kWide);
  eng::GameObject& coin = world().CreateObject("Coin");
  coin.AddComponent<eng::BoxCollider2D>();
  Holder& onCoin = coin.AddComponent<Holder>();
  Frames(1);
  const auto dragUpOne = [&](Vec2 from) {
    const float y = CameraAt(scroll).y;
    Press(from);
    MoveTo({from.x, from.y - kPixelsPerUnit});
    Release({from.x, from.y - kPixelsPerUnit});
    return CameraAt(scroll).y - y;
  };
  EXPECT_FLOAT_EQ(dragUpOne(kCentre), 0) << "pressed on the holding coin";
  onCoin.holds = false;
  EXPECT_NEAR(dragUpOne(kCentre), 1, 1e-4) << "the coin gave the press up";
  scroll.camera->transform().setPosition({0, 0, -10});

  Holder* board = nullptr;
  {
    eng::World::BuildScope scope(world());
    board = &world().CreateObject("Board").AddComponent<Holder>();
    game::OfferFace<game::CameraDragHolder>(*board);
  }
  Frames(1);
  const Vec2 aside = Offset(3, 3);  // off the coin
  EXPECT_FLOAT_EQ(dragUpOne(aside), 0) << "the world's holder keeps a press anywhere";
  MoveTo(aside);
  input().QueueScroll({0, 1});
  Frames(1);
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 0) << "and the wheel";
  board->holds = false;
  EXPECT_NEAR(dragUpOne(aside), 1, 1e-4);
  board->holds = true;
  world().Destroy(board->gameObject());
  Frames(1);
  EXPECT_NEAR(dragUpOne(aside), 1, 1e-4) << "a holder that is gone keeps nothing";
}

TEST_F(ScreenScrollTest, TheGrabbedPointStaysUnderTheFinger) {
  ScreenScroll& scroll = Build(kWide);
  Press(kCentre);
  EXPECT_FLOAT_EQ(scroll.dragOrigin().x, 0);
  EXPECT_FLOAT_EQ(scroll.dragOrigin().y, 0);
  MoveTo(Offset(1, -3));
  // The finger went right and down: the world follows it, so the camera goes left and up.
  EXPECT_NEAR(CameraAt(scroll).x, -1, 1e-4);
  EXPECT_NEAR(CameraAt(scroll).y, 3, 1e-4);
  EXPECT_FLOAT_EQ(CameraAt(scroll).z, -10) << "depth is not dragged";
  Frames(3);  // the finger rests: the camera rests
  EXPECT_NEAR(CameraAt(scroll).y, 3, 1e-4);
  const Vec3 under = scroll.camera->WorldToScreenPoint(scroll.dragOrigin());
  EXPECT_NEAR(under.x, Offset(1, -3).x, 1e-2);
  EXPECT_NEAR(under.y, Offset(1, -3).y, 1e-2);
}

TEST_F(ScreenScrollTest, BoundsStopTheDragAndTheNextDragStartsWhereItStopped) {
  ScreenScroll& scroll = Build({-2, 2, 0, 3.5f});
  Press(kCentre);
  MoveTo(Offset(5, -6));  // would put the camera at (-5, 6)
  EXPECT_FLOAT_EQ(CameraAt(scroll).x, -2);
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 3.5f);
  Release(Offset(5, -6));

  Press(kCentre);
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 3.5f) << "a new press does not jump";
  MoveTo(Offset(0, 1));
  EXPECT_NEAR(CameraAt(scroll).y, 2.5f, 1e-4);
  EXPECT_FLOAT_EQ(CameraAt(scroll).x, -2);
  MoveTo(Offset(0, 9));
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 0) << "minY";
}

TEST_F(ScreenScrollTest, TwoFingersHoldTheCameraStill) {
  ScreenScroll& scroll = Build(kWide);
  Press(kCentre);
  input().SetTouchCount(2);
  MoveTo(Offset(0, -2));
  Frames(2);
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 0);
  input().SetTouchCount(1);
  Frames(1);
  EXPECT_NEAR(CameraAt(scroll).y, 2, 1e-4) << "one finger drags again";
}

TEST_F(ScreenScrollTest, TheLockIgnoresDragsEvenOnceLiftedDuringThePress) {
  ScreenScroll& scroll = Build(kWide);
  scroll.SetScrollLock(true);
  Press(kCentre);
  MoveTo(Offset(0, -2));
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 0);
  // Lifted while the finger is still down: that press began locked and stays ignored.
  scroll.SetScrollLock(false);
  MoveTo(Offset(0, -3));
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 0);
  Release(Offset(0, -3));
  Press(kCentre);
  MoveTo(Offset(0, -1));
  EXPECT_NEAR(CameraAt(scroll).y, 1, 1e-4);
}

TEST_F(ScreenScrollTest, ADragThatBeganOnTheInterfaceNeverMovesTheCamera) {
  ScreenScroll& scroll = Build(kWide);
  eng::Canvas& canvas = game::ui::MakeCanvas(world(), "Canvas");
  // A panel over the lower 400 reference units (200 pixels) of the screen.
  game::ui::Panel(canvas.gameObject(), "BottomBar", game::ui::Anchor::BottomStretch, {0, 0},
                  {0, 400}, game::palette::kWood);
  Frames(1);
  const Vec2 onBar{270, 100};
  Press(onBar);
  MoveTo({270, 700});  // off the bar, far up
  MoveTo({200, 800});
  EXPECT_FLOAT_EQ(CameraAt(scroll).x, 0);
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 0);
  Release({200, 800});

  Press({270, 700});
  MoveTo({270, 580});
  EXPECT_NEAR(CameraAt(scroll).y, 2, 1e-4) << "a press on the world drags";
}

// The mouse wheel: a notch moves the view by 12 % of its height (16 units here: 1.92), up for
// a turn away from the player, within the bounds; over the interface or while locked, nothing.
TEST_F(ScreenScrollTest, TheWheelScrollsLikeADragInsideTheBounds) {
  ScreenScroll& scroll = Build({0, 0, -3, 3});
  eng::Canvas& canvas = game::ui::MakeCanvas(world(), "Canvas");
  game::ui::Panel(canvas.gameObject(), "BottomBar", game::ui::Anchor::BottomStretch, {0, 0},
                  {0, 400}, game::palette::kWood);
  MoveTo(kCentre);
  input().QueueScroll({0, 1});
  Frames(1);
  EXPECT_NEAR(CameraAt(scroll).y, 1.92f, 1e-4);
  Frames(1);
  EXPECT_NEAR(CameraAt(scroll).y, 1.92f, 1e-4) << "a turn counts once";
  input().QueueScroll({0, 2});  // two notches between frames
  Frames(1);
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 3) << "held at the bound";
  input().QueueScroll({0, -1});
  Frames(1);
  EXPECT_NEAR(CameraAt(scroll).y, 3 - 1.92f, 1e-4);

  MoveTo({270, 100});  // over the bar
  input().QueueScroll({0, -1});
  Frames(1);
  EXPECT_NEAR(CameraAt(scroll).y, 3 - 1.92f, 1e-4);
  MoveTo(kCentre);
  scroll.SetScrollLock(true);
  input().QueueScroll({0, -1});
  Frames(1);
  EXPECT_NEAR(CameraAt(scroll).y, 3 - 1.92f, 1e-4);
}

class SmoothMoveTest : public ScreenScrollTest {};

TEST_F(SmoothMoveTest, MoveCameraTenRisesToTheBoundOverOneSecond) {
  ScreenScroll& scroll = Build({0, 0, 0, 3.5f});
  scroll.camera->transform().setPosition({0, 2.5f, -10});
  scroll.MoveCamera(10);
  Seconds(0.5);
  EXPECT_NEAR(CameraAt(scroll).y, 3.0f, 0.05f) << "linear, half way after half the time";
  Seconds(0.5);
  Frames(1);
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 3.5f) << "1 unit, not 2.5: maxY holds";
  Seconds(1);
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 3.5f);
}

TEST_F(SmoothMoveTest, OnlyOneAndTenMoveTheCamera) {
  ScreenScroll& scroll = Build({0, 0, -10, 10});
  scroll.MoveCamera(5);
  scroll.MoveCamera(0);
  Seconds(2);
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 0);
  scroll.MoveCamera(1);
  Seconds(1.1);
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, ScreenScroll::kMoveStep);
  // The tutorial's step 10 reaches it through the hub; the lock does not stop it.
  scroll.SetScrollLock(true);
  game::MetagameEventManager::SendTutorialStep(10);
  Seconds(1.1);
  EXPECT_FLOAT_EQ(CameraAt(scroll).y, 2 * ScreenScroll::kMoveStep);
}

TEST_F(SmoothMoveTest, WithoutACameraItSaysSo) {
  ScreenScroll& scroll = Build(kWide);
  scroll.camera.reset();
  scroll.MoveCamera(1);
  EXPECT_TRUE(log().Contains("Камера не указана в компоненте ScreenScroll."));
  Press(kCentre);
  MoveTo(Offset(0, -2));  // and the drag quietly does nothing
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 1);
}

TEST(CameraBoundsTest, TheViewNeverLeavesTheArt) {
  // A camera of half-height 9.6 sees 10.8 x 19.2 units on a 9:16 screen.
  const game::CameraBounds bounds = game::BoundsInside({-6.4f, -9.6f, 12.8f, 22.7f}, 9.6f);
  EXPECT_FLOAT_EQ(bounds.minX, -1);
  EXPECT_FLOAT_EQ(bounds.maxX, 1);
  EXPECT_FLOAT_EQ(bounds.minY, 0);
  EXPECT_NEAR(bounds.maxY, 3.5f, 1e-5);
  // Art narrower than the view: the camera stays at its centre along that axis.
  const game::CameraBounds narrow = game::BoundsInside({2, 0, 4, 40}, 8);
  EXPECT_FLOAT_EQ(narrow.minX, 4);
  EXPECT_FLOAT_EQ(narrow.maxX, 4);
  EXPECT_FLOAT_EQ(narrow.minY, 8);
  EXPECT_FLOAT_EQ(narrow.maxY, 32);
}

}  // namespace
