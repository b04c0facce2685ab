// The profit of a cycle and the cycle itself, with the time away.

#include <gtest/gtest.h>

#include <string>

#include "engine/data/time_text.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/restaurant/button_rest_profit.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/restaurant/restaurant_profit.hpp"
#include "game/restaurant/timer_rest_profit.hpp"
#include "tests/game/restaurant/restaurant_fixture.hpp"

namespace {

// Two level steps of 1.5 and 2; cycles of 60, 60 and 90 seconds.
constexpr const char* kTwoLevels = R"({"_priceOpenRestaurant": 10, "_startProfit": 100,
    "_levelXRestaurant": [1.5, 2], "_delayTimerRestaurant": [60, 60, 90]})";
// One level step, but cycles for three levels.
constexpr const char* kOneStep = R"({"_priceOpenRestaurant": 10, "_startProfit": 100,
    "_levelXRestaurant": [1.5], "_delayTimerRestaurant": [60, 60, 90]})";

// Each test writes the level, the dishes and the saved cycle into the store first, then calls
// Build, which reads them while the room starts. Results are read back as field text, label text
// and stored values. The store and the clock outlive the world, so Open followed by another Build
// plays a restart on the same save.
class ProfitTest : public restaurant_test::RestaurantTest {
 protected:
  struct Cycle {
    game::RestaurantProfit* profit = nullptr;
    game::TimerRestProfit* timer = nullptr;
    game::ButtonRestProfit* button = nullptr;
    eng::GameObject* bar = nullptr;
    eng::GameObject* collect = nullptr;
  };

  // The profit, then its timer on the bar's object, then the collect button, as the room has them.
  Cycle Build(const char* info, int maxLevel) {
    // The inner block wires every reference before it closes, so the scope has ended and the room
    // is complete when the first frame runs.
    Cycle c;
    {
      eng::World::BuildScope scope(world());
      const game::RestaurantInfoRef record = Info(info, maxLevel);
      eng::GameObject& root = world().CreateObject("Restaurant");
      c.profit = &root.AddComponent<game::RestaurantProfit>();
      c.profit->restaurantInfo = record;
      // The dishes come from the game's own content while the restaurant record comes from the
      // test's JSON, so the expected dish factors hang on that content.
      c.profit->foodInfo = game::LoadRestaurantContent(world()).foodInfo;
      c.profit->profitCoinText = &root.CreateChild("ProfitCoinText").AddComponent<eng::Text>();
      c.profit->profitCoinUIText = &root.CreateChild("ProfitCoinUIText").AddComponent<eng::Text>();
      c.bar = &root.CreateChild("SliderRestaurantProfit");
      auto& slider = c.bar->AddComponent<eng::Slider>();
      c.collect = &root.CreateChild("ButtonRestaurantProfit");
      c.profit->profitButtonText = &c.collect->CreateChild("Text").AddComponent<eng::Text>();
      c.profit->buttonRestaurantProfit = c.collect;
      c.profit->sliderRestaurantProfit = c.bar;
      c.timer = &c.bar->AddComponent<game::TimerRestProfit>();
      c.timer->restaurantInfo = record;
      c.timer->buttonRestaurantProfit = c.collect;
      c.timer->sliderInventory = &slider;
      c.button = &c.collect->AddComponent<game::ButtonRestProfit>();
      c.button->restaurantProfit = c.profit;
      c.button->timerRestProfit = c.timer;
      c.button->particleSystemCoin = &c.collect->AddComponent<eng::ParticleSystem>();
    }
    // This frame moves a running timer by 1/60 s, which is why the checks on its value allow a
    // small tolerance.
    Frames(1);
    return c;
  }
  // Bought dishes: Kingfish Steak (x2) and Hot King Prawns (x3).
  void BuyTwoAndThree() {
    store().SetInt("Kingfish_Steak1_status", 1);
    store().SetInt("Hot_King_Prawns7_status", 1);
  }
  // A saved cycle: `timer` seconds in, running or not, saved `away` seconds ago.
  void SaveCycle(float timer, bool running, double away) {
    // The saved text is a fixed moment, so `away` is right only if the clock stands at that moment
    // on entry. A caller that loops has to set the clock back between rounds.
    store().SetFloat("REST_TIMER_VALUE", timer);
    store().SetInt("REST_IS_TIMER_RUNNING", running ? 1 : 0);
    store().SetString("REST_LAST_SAVE_TIME", "2026-12-18 10:00:00");
    clock().AdvanceSeconds(away);
  }
  static std::string Text(const eng::Ref<eng::Text>& text) { return text->text(); }
};

TEST_F(ProfitTest, TheProfitIsTheBaseTimesTheWholeLevelAndDishFactors) {
  BuyTwoAndThree();
  struct Case {
    int level;
    const char* reward;
    const char* label;
  };
  // Level 2: 1.5 x 2 = 3; level 1: 1.5 counts as 1. The dishes: 2 x 3 = 6.
  for (const Case& c : {Case{2, "1800", "1.8k / 90s"}, Case{1, "600", "600 / 60s"}}) {
    store().SetInt("RESTAURANT_LEVEL", c.level);
    Cycle cycle = Build(kTwoLevels, 2);
    // The base of 100 gives 100 x 3 x 6 = 1800 at level 2 and 100 x 1 x 6 = 600 at level 1. The
    // field keeps the full number; only the label shortens it to 1.8k.
    EXPECT_EQ(Field(*cycle.profit, "rewardProfit"), c.reward);
    EXPECT_EQ(Text(cycle.profit->profitCoinText), c.label);
    EXPECT_EQ(Text(cycle.profit->profitCoinUIText), c.label);
    EXPECT_EQ(SavedText("RESTAURANT_SUM_RPM"), c.reward);
    // The dishes stay bought in the kept store, so the next round has only the level to change.
    Open();
  }
}

TEST_F(ProfitTest, AtLevelZeroThereIsNoProfitAndTheStoredOneIsKept) {
  store().SetString("RESTAURANT_SUM_RPM", "777");
  Cycle c = Build(kTwoLevels, 2);
  EXPECT_EQ(Text(c.profit->profitCoinText), "0 / 1min");
  EXPECT_EQ(Text(c.profit->profitCoinUIText), "0 / 1min");
  EXPECT_EQ(store().GetString("RESTAURANT_SUM_RPM"), "777");

  // With the key gone there is nothing to keep, so the second room has to write the base profit
  // itself. SavedText then shows that it was saved and not merely set.
  store().DeleteKey("RESTAURANT_SUM_RPM");
  Open();
  Build(kTwoLevels, 2);
  EXPECT_EQ(SavedText("RESTAURANT_SUM_RPM"), "100") << "a new game starts from the base profit";
}

// Level 2 still has an entry in the cycle table, so it is not lowered and the label takes 90 s.
// Only the factor is missing and falls back to 1: 100 x 1 x 6 = 600.
TEST_F(ProfitTest, ALevelPastTheFactorsCountsAsOneWithAnError) {
  BuyTwoAndThree();
  store().SetInt("RESTAURANT_LEVEL", 2);
  Cycle c = Build(kOneStep, 1);
  EXPECT_TRUE(log().Contains("Incorrect intelligence level."));
  EXPECT_EQ(Field(*c.profit, "rewardProfit"), "600");
  EXPECT_EQ(Text(c.profit->profitCoinText), "600 / 90s");
}

TEST_F(ProfitTest, ANegativeLevelCountsAsOneWithAnError) {
  BuyTwoAndThree();
  store().SetInt("RESTAURANT_LEVEL", -2);
  Cycle c = Build(kTwoLevels, 2);
  EXPECT_TRUE(log().Contains("Incorrect intelligence level."));
  // The bad level costs only its own factor: the dishes still multiply, 100 x 1 x 6 = 600.
  EXPECT_EQ(Field(*c.profit, "rewardProfit"), "600");
  EXPECT_EQ(Text(c.profit->profitCoinText), "600 / 60s");
}

// Three cycle entries give the levels 0 to 2, so 7 becomes 2 before the factor is looked up, and
// no factor error follows. No dish is bought, so the profit is 100 x 3 = 300.
TEST_F(ProfitTest, ALevelPastTheCycleTableReadsTheHighestLevel) {
  store().SetInt("RESTAURANT_LEVEL", 7);
  Cycle c = Build(kTwoLevels, 2);
  EXPECT_TRUE(
      log().ContainsSubstring("RESTAURANT_LEVEL 7 lies outside the levels 0..2; read as 2"));
  EXPECT_EQ(Field(*c.profit, "currentLevel"), "2");
  EXPECT_EQ(Text(c.profit->profitCoinText), "300 / 90s");
  EXPECT_EQ(Field(*c.timer, "delay"), "90");
  EXPECT_FALSE(log().Contains("Incorrect intelligence level."));
}

TEST_F(ProfitTest, ACycleEndsWithTheCollectButtonWhichPaysAndStartsTheNext) {
  store().SetInt("RESTAURANT_LEVEL", 1);
  store().SetString("CRYSTAL", "5");
  Cycle c = Build(kTwoLevels, 2);
  EXPECT_TRUE(c.bar->activeSelf());
  EXPECT_FALSE(c.collect->activeSelf());
  EXPECT_TRUE(log().Contains("60++++++++++++++++++++++++++++++++++++"));
  // The two waits stand on either side of the 60 s cycle: 59.5 s is short of it and 60.5 s is past
  // it. The timer then reads 60 and not 60.5, because it stops at the cycle length.
  Seconds(59.5);
  EXPECT_FALSE(c.collect->activeSelf());
  Seconds(1);
  EXPECT_TRUE(c.collect->activeSelf());
  EXPECT_FALSE(c.bar->activeSelf()) << "the timer hides its own bar";
  EXPECT_EQ(Field(*c.timer, "timer"), "60");

  c.button->CollectProfit();
  // Level 1 without dishes earns the base of 100, and 5 + 100 = 105.
  EXPECT_EQ(store().GetString("CRYSTAL"), "105");
  EXPECT_FALSE(c.collect->activeSelf());
  EXPECT_TRUE(c.bar->activeSelf());
  EXPECT_EQ(Field(*c.timer, "timer"), "0");
  // The new cycle is already saved at the moment of collecting, before another frame runs.
  EXPECT_EQ(SavedInt("REST_IS_TIMER_RUNNING"), 1);
  EXPECT_FALSE(SavedText("REST_LAST_SAVE_TIME").empty());
  Seconds(1);
  EXPECT_EQ(Field(*c.timer, "isTimerRunning"), "true");
}

TEST_F(ProfitTest, TimeAwayFillsTheCycle) {
  struct Case {
    float saved;
    bool running;
    double away;
    float timer;
    bool ready;
  };
  const Case cases[] = {
      {50, true, 60, 60, true},      // 10 s left, a minute away: ready at start
      {20, false, 15, 35, false},    // a stopped cycle takes the time too
      {20, false, 600, 60, true},    // capped at the cycle length
      {20, true, -3600, 20, false},  // a clock set back adds nothing
  };
  for (const Case& c : cases) {
    store().SetInt("RESTAURANT_LEVEL", 1);
    SaveCycle(c.saved, c.running, c.away);
    Cycle cycle = Build(kTwoLevels, 2);
    const std::string what = std::to_string(c.saved) + " + " + std::to_string(c.away);
    EXPECT_NEAR(std::stof(Field(*cycle.timer, "timer")), c.timer, 0.05) << what;
    // A stopped cycle shows the collect button even when it is not full: the second case stands at
    // 35 of 60 s, yet the button is up and the bar hidden. The bar needs a cycle that is both
    // running and unfinished.
    EXPECT_EQ(cycle.collect->activeSelf(), c.ready || !c.running) << what;
    EXPECT_EQ(cycle.bar->activeSelf(), !c.ready && c.running) << what;
    // The quit inside Open saves this round's cycle. The next SaveCycle writes over the same three
    // keys, so nothing of it reaches the next case.
    Open();
    clock().Set(eng::ParseTime("2026-12-18 10:00:00"));
  }
}

TEST_F(ProfitTest, ASaveTimeThatDoesNotParseLosesOnlyTheTimeAway) {
  store().SetInt("RESTAURANT_LEVEL", 1);
  store().SetFloat("REST_TIMER_VALUE", 20);
  store().SetInt("REST_IS_TIMER_RUNNING", 1);
  store().SetString("REST_LAST_SAVE_TIME", "18/12/2026 10:00");
  Cycle c = Build(kTwoLevels, 2);
  EXPECT_TRUE(log().ContainsSubstring("REST_LAST_SAVE_TIME holds \"18/12/2026 10:00\""));
  EXPECT_TRUE(c.bar->activeSelf());
  Seconds(10);
  // The saved 20 s are kept and the cycle runs on: 20 + 10 = 30.
  EXPECT_NEAR(std::stof(Field(*c.timer, "timer")), 30, 0.05);
}

TEST_F(ProfitTest, TheCycleSurvivesARestart) {
  store().SetInt("RESTAURANT_LEVEL", 1);
  Build(kTwoLevels, 2);
  Seconds(20);
  Close();  // the quit saves the cycle
  // The clock moves while no world exists, so these 15 s can reach the timer only through the
  // saved time: 20 + 15 = 35.
  clock().AdvanceSeconds(15);
  Open();
  Cycle c = Build(kTwoLevels, 2);
  EXPECT_NEAR(std::stof(Field(*c.timer, "timer")), 35, 0.1);
  EXPECT_EQ(Field(*c.timer, "isTimerRunning"), "true");
}

}  // namespace
