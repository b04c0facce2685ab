// The completion banner of the task panel: in, a pause, back out; a second call restarts the
// move but the first hide keeps its time.

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/presentation/panel_animation.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

class PanelAnimationTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    eng::World::BuildScope scope(world());
    eng::GameObject& banner = world().CreateObject("PanelTask");
    rect = &eng::EnsureRectTransform(banner);
    rect->setAnchoredPosition({-1000, -400});
    text = &banner.CreateChild("Text").AddComponent<eng::Text>();
    game::PanelAnimation& animation = banner.AddComponent<game::PanelAnimation>();
    animation.panel = rect;
    animation.taskPanelText = text;
    animation.targetPosition = {0, -400};
  }
  float X() const { return rect->anchoredPosition().x; }
  eng::RectTransform* rect = nullptr;
  eng::Text* text = nullptr;
};

TEST_F(PanelAnimationTest, ShowsTheTitleSlidesInWaitsTwoSecondsAndSlidesBack) {
  Frames(1);
  game::MetagameEventManager::SendMovePanelTask("Collect coins");
  EXPECT_EQ(text->text(), "Collect coins");
  Seconds(0.5);
  EXPECT_GT(X(), -1000);
  EXPECT_LT(X(), 0);
  Seconds(0.55);
  EXPECT_FLOAT_EQ(X(), 0) << "in after a second";
  Seconds(1.9);
  EXPECT_FLOAT_EQ(X(), 0) << "it stays two seconds";
  Seconds(0.2);
  EXPECT_LT(X(), 0) << "then it leaves";
  Seconds(1);
  EXPECT_FLOAT_EQ(X(), -1000);
}

TEST_F(PanelAnimationTest, ASecondCallASecondLaterDoesNotPutOffTheFirstHide) {
  Frames(1);
  game::MetagameEventManager::SendMovePanelTask("Collect coins");
  Seconds(1.0);
  game::MetagameEventManager::SendMovePanelTask("Upgrade");
  EXPECT_EQ(text->text(), "Upgrade");
  Seconds(1.95);  // 2.95 s after the first call
  EXPECT_FLOAT_EQ(X(), 0);
  Seconds(0.2);  // 3.15 s: the first hide has begun
  EXPECT_LT(X(), 0);
  Seconds(1.9);  // the second hide finds it gone already
  EXPECT_FLOAT_EQ(X(), -1000);
}

}  // namespace
