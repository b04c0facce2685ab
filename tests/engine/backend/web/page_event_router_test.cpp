// The page's touches, mouse and visibility reaching the game as the desktop's window events do.

#include "engine/backend/web/page_event_router.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using eng::web::PageEvent;
using Kind = PageEvent::Kind;

class PauseHooks : public eng::Component {
  LK_COMPONENT(PauseHooks)
 public:
  std::vector<bool> pauses;

 protected:
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class PageEventRouterTest : public testing_support::WorldTest {
 protected:
  PageEventRouterTest() {
    hooks = &world().CreateObject("Hooks").AddComponent<PauseHooks>();
    Frames(1);
  }
  eng::Input& input() { return world().Service<eng::Input>(); }
  void Send(Kind kind, int id, float x, float y) {
    router.Handle(PageEvent{kind, id, {x, y}}, world());
  }

  eng::web::PageEventRouter router;
  PauseHooks* hooks = nullptr;
};

// The first finger is the finger: a second one counts as a touch and moves, lifts nothing.
TEST_F(PageEventRouterTest, OnlyTheFirstFingerMovesAndLiftsThePointer) {
  Send(Kind::FingerDown, 7, 100, 200);
  Send(Kind::FingerDown, 8, 500, 600);
  Send(Kind::FingerMove, 8, 510, 610);
  Frames(1);
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_EQ(input().mousePosition(), eng::Vec2(100, 200));
  EXPECT_EQ(input().touchCount(), 2);

  Send(Kind::FingerUp, 8, 510, 610);
  Send(Kind::FingerMove, 7, 120, 230);
  Frames(1);
  EXPECT_TRUE(input().GetMouseButton(0));
  EXPECT_FALSE(input().GetMouseButtonUp(0));
  EXPECT_EQ(input().mousePosition(), eng::Vec2(120, 230));
  EXPECT_EQ(input().touchCount(), 1);

  Send(Kind::FingerUp, 7, 125, 235);
  Frames(1);
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_EQ(input().mousePosition(), eng::Vec2(125, 235));
  EXPECT_EQ(input().touchCount(), 0);
}

// Whichever of mouse and finger went down first is the pointer until it lifts.
TEST_F(PageEventRouterTest, MouseAndFingerDoNotTakeThePointerFromEachOther) {
  Send(Kind::MouseDown, 0, 10, 10);
  Send(Kind::FingerDown, 1, 300, 300);
  Send(Kind::FingerUp, 1, 300, 300);
  Frames(1);
  Frames(1);
  EXPECT_TRUE(input().GetMouseButton(0));
  EXPECT_EQ(input().mousePosition(), eng::Vec2(10, 10));
  Send(Kind::MouseUp, 0, 20, 20);
  Frames(1);
  EXPECT_TRUE(input().GetMouseButtonUp(0));

  Send(Kind::FingerDown, 2, 50, 60);
  Send(Kind::MouseMove, 0, 400, 400);
  Send(Kind::MouseDown, 0, 400, 400);
  Send(Kind::MouseUp, 0, 400, 400);
  Frames(1);
  Frames(1);
  EXPECT_TRUE(input().GetMouseButton(0));
  EXPECT_EQ(input().mousePosition(), eng::Vec2(50, 60));
}

// A hidden page is a minimised window: one pause, a held finger lifted, nothing heard until
// the page is shown again, and a finger that went down meanwhile lifts nothing afterwards.
TEST_F(PageEventRouterTest, AHiddenPagePausesOnceAndLiftsTheFinger) {
  Send(Kind::FingerDown, 1, 100, 100);
  Frames(1);
  ASSERT_TRUE(input().GetMouseButton(0));

  router.SetHidden(true, world());
  router.SetHidden(true, world());
  EXPECT_TRUE(router.paused());
  EXPECT_EQ(hooks->pauses, std::vector<bool>{true});
  Send(Kind::FingerDown, 2, 300, 300);
  Frames(1);
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_EQ(input().touchCount(), 0);
  Frames(1);
  EXPECT_FALSE(input().GetMouseButton(0));

  router.SetHidden(false, world());
  EXPECT_EQ(hooks->pauses, (std::vector<bool>{true, false}));
  Send(Kind::FingerUp, 2, 300, 300);
  Send(Kind::FingerUp, 1, 100, 100);
  Frames(1);
  EXPECT_FALSE(input().GetMouseButtonUp(0));
  EXPECT_EQ(input().queuedEventCount(), 0u);
}

TEST_F(PageEventRouterTest, TheWheelScrollsAndAResizeIsPassedOnEvenWhilePaused) {
  Send(Kind::Wheel, 0, 0, 1);
  Send(Kind::Wheel, 0, 0, 2);
  Frames(1);
  EXPECT_EQ(input().mouseScrollDelta(), eng::Vec2(0, 3));

  EXPECT_FALSE(router.Handle(PageEvent{Kind::MouseMove, 0, {1, 1}}, world()));
  router.SetHidden(true, world());
  EXPECT_TRUE(router.Handle(PageEvent{Kind::Resize, 0, {}}, world()));
}

}  // namespace
