// Production cycles (by hand at pond level 0, automatic from level 1), the renovation pause,
// closing popups on a press elsewhere, and the hold-to-repeat upgrade button.

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/auto_click_button.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/ponds/inventory_start.hpp"
#include "game/ponds/timer_action.hpp"
#include "tests/game/ponds/pond_scene_fixture.hpp"

namespace {

using eng::BigAmount;
using ponds_test::PondSceneTest;

class TimerTest : public PondSceneTest {
 protected:
  void OpenWithPondOne(int level) {
    world().store().SetInt("FishingAreaI_1", 1);
    world().store().SetInt("INVENTORY_1_COUNTER", 1);
    world().store().SetInt("InventoryPanel1_LEVEL", level);
    world().store().SetInt("FishingAreaI_1_LEVEL", level);
    OpenScene();
  }
};

TEST_F(TimerTest, ByHandTheCycleWaitsForTheCollectButton) {
  OpenWithPondOne(0);
  game::TimerAction& timer = Timer(1);
  EXPECT_EQ(timer.timeInventoryText->text(), "5s");
  SetCoins(0);
  Seconds(5.1);
  EXPECT_TRUE(timer.coinButton->activeSelf());
  EXPECT_FALSE(timer.isTimerRunning());
  EXPECT_FLOAT_EQ(timer.sliderInventory->value(), 5);
  Seconds(20);
  EXPECT_EQ(Coins(), BigAmount(0)) << "nothing is paid until the player collects";
  timer.CollectCoin();
  EXPECT_EQ(Coins(), BigAmount(10));
  EXPECT_FALSE(timer.coinButton->activeSelf());
  EXPECT_TRUE(timer.isTimerRunning());
  EXPECT_TRUE(timer.profitText->gameObject().activeSelf());
  EXPECT_EQ(timer.profitText->text(), "+10");
}

TEST_F(TimerTest, AutomatedPondPaysEveryCycleWithoutInput) {
  OpenWithPondOne(1);
  game::TimerAction& timer = Timer(1);
  EXPECT_EQ(timer.timeInventoryText->text(), "4s");
  SetCoins(0);
  const BigAmount perCycle = Stand(1).currentResultUpdate();
  ASSERT_EQ(perCycle, BigAmount(10));
  Seconds(4.05);
  EXPECT_EQ(Coins(), perCycle);
  Seconds(4);
  EXPECT_EQ(Coins(), perCycle * 2);
  EXPECT_FALSE(timer.coinButton->activeSelf());
  Seconds(2);  // the rising text has faded out and hidden itself
  EXPECT_FALSE(timer.profitText->gameObject().activeSelf());
}

TEST_F(TimerTest, AutomatingWhileTheCollectButtonShowsHidesItWithoutPaying) {
  OpenWithPondOne(0);
  game::TimerAction& timer = Timer(1);
  Seconds(5.1);
  ASSERT_TRUE(timer.coinButton->activeSelf());
  SetCoins(0);
  game::MetagameEventManager::SendIdPondRenovation(1, 1, 1);
  EXPECT_FALSE(Stand(1).inventoryFinish->activeSelf()) << "the working part hides for a second";
  Seconds(0.9);
  EXPECT_FALSE(Stand(1).inventoryFinish->activeSelf());
  Seconds(0.2);
  EXPECT_TRUE(Stand(1).inventoryFinish->activeSelf());
  EXPECT_FALSE(timer.coinButton->activeSelf());
  EXPECT_EQ(Coins(), BigAmount(0));
  EXPECT_EQ(timer.levelTimer(), 1);
  EXPECT_FLOAT_EQ(timer.delay(), 4);
  Seconds(4.05);
  EXPECT_EQ(Coins(), BigAmount(10)) << "the first automated cycle ran from 0";
}

TEST_F(TimerTest, RenovationDuringACycleKeepsTheElapsedTime) {
  OpenWithPondOne(1);
  game::TimerAction& timer = Timer(1);
  Seconds(1);
  const float elapsed = timer.timer();
  game::MetagameEventManager::SendIdPondRenovation(1, 2, 2);
  Seconds(1.02);
  EXPECT_FLOAT_EQ(timer.delay(), 2.5f);
  EXPECT_FLOAT_EQ(timer.sliderInventory->maxValue(), 2.5f);
  EXPECT_GT(timer.timer(), elapsed) << "the running cycle went on";
  EXPECT_EQ(timer.timeInventoryText->text(), "2.5s");
  game::MetagameEventManager::SendIdPondRenovation(3, 1, 1);  // another pond: nothing here
  EXPECT_TRUE(Stand(1).inventoryFinish->activeSelf());
}

// The cycle belongs to the working part: hidden, it keeps its elapsed time.
TEST_F(TimerTest, TheCycleRunsOnlyWhileTheWorkingPartIsShown) {
  // Bought two seconds into the scene: the first cycle still takes its full five seconds.
  OpenScene();
  Seconds(2);
  Buy(1);
  game::TimerAction& timer = Timer(1);
  EXPECT_LT(timer.timer(), 0.05f) << "the cycle starts at the purchase";
  Seconds(4.9);
  EXPECT_FALSE(timer.coinButton->activeSelf());
  Seconds(0.15);
  EXPECT_TRUE(timer.coinButton->activeSelf());
}

TEST_F(TimerTest, ACycleDoesNotEndWhileTheWorkingPartIsHiddenForARenovation) {
  OpenWithPondOne(1);  // 4 s cycles
  game::TimerAction& timer = Timer(1);
  SetCoins(0);
  Seconds(3.5);
  const float elapsed = timer.timer();
  game::MetagameEventManager::SendIdPondRenovation(1, 2, 2);  // 2.5 s cycles from now
  Seconds(0.95);
  ASSERT_FALSE(Stand(1).inventoryFinish->activeSelf());
  EXPECT_EQ(Coins(), BigAmount(0)) << "nothing is paid while the part is hidden";
  EXPECT_FLOAT_EQ(timer.timer(), elapsed) << "the cycle is frozen";
  Seconds(0.1);
  ASSERT_TRUE(Stand(1).inventoryFinish->activeSelf());
  EXPECT_EQ(Coins(), BigAmount(10)) << "shown again, the cycle past its new time ends at once";
  // The next cycle runs from 0 at the new time, paying the income the payout refreshed.
  Seconds(2.4);
  EXPECT_EQ(Coins(), BigAmount(10));
  Seconds(0.2);
  EXPECT_EQ(Coins(), 10 + Stand(1).currentResultUpdate());
}

TEST_F(TimerTest, APressOnThePopupKeepsItOpenATapOnTheDimmedCoverClosesIt) {
  OpenScene();
  game::MetagameEventManager::SendOpenStartInventoryPopup(1);
  eng::GameObject& popup = *Purchase(1).inventoryPopup;
  ASSERT_TRUE(popup.activeSelf());
  eng::Input& input = world().Service<eng::Input>();
  for (eng::Canvas* canvas : world().FindObjectsOfType<eng::Canvas>()) canvas->LayoutNow();
  // The buy button lies on the panel that carries the timer.
  const eng::Rect buy = Purchase(1).startPurchase->rectTransform().ScreenRect();
  input.QueuePointerDown(buy.center());
  Frames(1);
  Purchase(1).startPurchase->setInteractable(false);  // so the release does not buy
  input.QueuePointerUp(buy.center());
  Frames(1);
  EXPECT_TRUE(popup.activeSelf());
  // The cover belongs to the panel too, so the press keeps the popup; the tap closes it.
  input.QueuePointerDown({5, 5});
  Frames(1);
  EXPECT_TRUE(popup.activeSelf());
  input.QueuePointerUp({5, 5});
  Frames(1);
  EXPECT_FALSE(popup.activeSelf());
  EXPECT_EQ(world().store().GetInt("FishingAreaI_1"), 0);
}

// A popup's cover dims every control outside it: the bars and the other stands' panels too.
TEST_F(TimerTest, APopupsCoverTakesTheTapsMeantForTheBarsAndTheOtherPanels) {
  world().store().SetInt("START_GAME", 1);  // the bottom bar shows
  OpenWithPondOne(0);                       // pond 1's panel shows its upgrade button
  game::MetagameEventManager::SendOpenStartInventoryPopup(2);
  eng::GameObject& popup = *Purchase(2).inventoryPopup;
  ASSERT_TRUE(popup.activeSelf());
  eng::EventSystem& routing = world().Service<eng::EventSystem>();
  const auto centre = [](eng::GameObject& o) {
    return eng::EnsureRectTransform(o).ScreenRect().center();
  };
  eng::GameObject& sceneSwitch = Object("RestaurantButton");
  eng::GameObject& bar = Object("ButtonRenovation");
  for (eng::GameObject* control : {&sceneSwitch, &bar, &Stand(1).updatePurchase->gameObject()}) {
    eng::GameObject* hit = routing.UiHitAt(centre(*control));
    ASSERT_NE(hit, nullptr) << control->Path();
    EXPECT_TRUE(hit->IsChildOf(popup)) << control->Path() << " is hit as " << hit->Path();
  }
  // A tap there closes the popup and nothing else; the bars are over the panels again.
  eng::Input& input = world().Service<eng::Input>();
  input.QueuePointerDown(centre(sceneSwitch));
  input.QueuePointerUp(centre(sceneSwitch));
  Frames(3);
  EXPECT_FALSE(popup.activeSelf());
  EXPECT_EQ(world().activeSceneName(), "Pond");
  EXPECT_EQ(routing.UiHitAt(centre(sceneSwitch))->Path(), sceneSwitch.Path());
}

class HoldTest : public TimerTest {
 protected:
  int Upgrades() { return Stand(1).counter() - 1; }
  void Press() {
    eng::PointerEvent event;
    Stand(1).autoClickButton->OnPointerDown(event);
  }
  void Release() {
    eng::PointerEvent event;
    Stand(1).autoClickButton->OnPointerUp(event);
  }
};

TEST_F(HoldTest, AQuickTapUpgradesOnce) {
  OpenWithPondOne(0);
  SetCoins(BigAmount::Parse("1000000000"));
  game::MetagameEventManager::SendUpdatePurchaseInventory();
  Press();
  Frames(2, 0.01f);
  Release();
  Frames(50, 0.01f);
  EXPECT_EQ(Upgrades(), 1);
}

TEST_F(HoldTest, HoldingOneSecondUpgradesSixTimesAtAFasterRate) {
  OpenWithPondOne(0);
  SetCoins(BigAmount::Parse("1000000000000"));
  game::MetagameEventManager::SendUpdatePurchaseInventory();
  game::AutoClickButton& hold = *Stand(1).autoClickButton;
  const eng::Vec2 rest = hold.rectTransformPrice->anchoredPosition();
  std::vector<double> at;
  int seen = 0;
  // Frames of 1/128 s add up exactly; each wait ends in the first frame after it.
  constexpr float kFrame = 1.0f / 128;
  Press();
  const double start = world().time();
  for (int frame = 0; frame < 128; ++frame) {
    if (Upgrades() > seen) {
      seen = Upgrades();
      at.push_back(world().time() - start);
    }
    if (frame == 0) {
      EXPECT_FLOAT_EQ(hold.rectTransformPrice->anchoredPosition().y, rest.y - 6);
    }
    Frames(1, kFrame);
  }
  Release();
  EXPECT_EQ(Upgrades(), 6);  // at 0, 0.2, 0.39, 0.57, 0.74 and 0.90 s
  const double expected[] = {0, 0.2, 0.39, 0.57, 0.74, 0.90};
  ASSERT_EQ(at.size(), 6u);
  for (std::size_t i = 0; i < at.size(); ++i)
    EXPECT_NEAR(at[i], expected[i], kFrame * static_cast<double>(i + 1)) << i;
  EXPECT_FLOAT_EQ(hold.rectTransformPrice->anchoredPosition().y, rest.y);
  Frames(60, 0.01f);
  EXPECT_EQ(Upgrades(), 6) << "released: the routine has ended";
}

TEST_F(HoldTest, HoldingStopsWhenTheCoinsRunOut) {
  OpenWithPondOne(0);
  SetCoins(100 + 200 + 300);  // exactly three upgrades
  game::MetagameEventManager::SendUpdatePurchaseInventory();
  Press();
  Frames(200, 0.01f);
  EXPECT_EQ(Upgrades(), 3);
  EXPECT_EQ(Coins(), BigAmount(0));
  EXPECT_FALSE(Stand(1).autoClickButton->isButtonActive());
  Release();
}

TEST_F(HoldTest, PressingAnInactiveButtonDoesNothing) {
  OpenWithPondOne(0);
  SetCoins(5);
  game::MetagameEventManager::SendUpdatePurchaseInventory();
  Press();
  Frames(50, 0.01f);
  Release();
  EXPECT_EQ(Upgrades(), 0);
  EXPECT_EQ(Coins(), BigAmount(5));
}

}  // namespace
