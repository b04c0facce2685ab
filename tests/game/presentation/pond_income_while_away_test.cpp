// The automated ponds' income for the time played in the restaurant scene, paid on the way back
// at the stands' live rate, and never a second that the offline panel pays too.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/economy/offline_earnings.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/ponds/pond_income_while_away.hpp"
#include "game/ponds/timer_action.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/support/kept_save_fixture.hpp"

namespace {

constexpr const char* kLeftKey = "POND_SCENE_LEFT_TIME";

class PondIncomeWhileAwayTest : public testing_support::KeptSaveTest {
 protected:
  // Pond 1 bought and automated; pond 2 bought but still collected by hand, which earns nothing
  // while nobody taps it.
  PondIncomeWhileAwayTest() {
    store().SetInt("TutorialStep", 100);
    store().SetInt("START_GAME", 1);
    store().SetInt("CAUNT_POND_ACTIVE", 2);
    store().SetInt("FishingAreaI_1", 1);
    store().SetInt("FishingAreaI_1_LEVEL", 1);
    store().SetInt("InventoryPanel1_LEVEL", 1);
    store().SetInt("INVENTORY_1_COUNTER", 10);
    store().SetInt("FishingAreaI_2", 1);
    store().SetInt("INVENTORY_2_COUNTER", 5);
    store().SetString("INVENTORY_SUM_RPM", "30");
    store().SetString("COIN", "1000");
    OpenGame();
  }

  void OpenGame() { game::RegisterGameScenes(OpenWorld()); }
  // Frames with the wall clock moving along.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock().AdvanceSeconds(1.0 / 60);
      world().Step(1.0f / 60);
    }
  }
  void Load(const char* scene) {
    world().LoadScene(scene);
    Play(3);
  }
  void Tap(const std::string& name) {
    eng::GameObject* target = world().Find(name);
    ASSERT_NE(target, nullptr) << name;
    ASSERT_TRUE(target->activeInHierarchy()) << name;
    const eng::Vec2 at = eng::EnsureRectTransform(*target).ScreenRect().center();
    world().Service<eng::Input>().QueuePointerDown(at);
    world().Service<eng::Input>().QueuePointerUp(at);
    Play(3);
  }
  // Quits, and opens the game again `minutes` later in `scene`.
  void Reopen(const char* scene, double minutes) {
    QuitWorld();
    clock().AdvanceSeconds(minutes * 60);
    OpenGame();
    Load(scene);
  }
  // Out of the pond scene through its switch, at a whole second so stored times read back
  // exactly.
  void LeavePonds() {
    clock().Set(std::chrono::ceil<std::chrono::seconds>(clock().UtcNow()));
    Tap("RestaurantButton");
    ASSERT_EQ(world().activeSceneName(), game::kRestaurantScene);
  }
  // Back through the restaurant's switch; the payment lands a frame after the ponds start.
  void BackToPonds() {
    Tap("PondButton");
    ASSERT_EQ(world().activeSceneName(), game::kPondScene);
    Play(2);
  }

  // What pond 1's stand earns in `seconds` at its present rate, read from the stand itself: its
  // income per cycle for every cycle, a part of a cycle paying its part (to the millisecond).
  eng::BigAmount Pond1Earns(int seconds) {
    const auto stands = world().FindObjectsOfType<game::InventoryController>();
    for (const game::InventoryController* stand : stands) {
      if (stand->idInventory != 1) continue;
      EXPECT_GT(stand->levelInventory(), 0) << "pond 1 is automated";
      const auto cycleMilliseconds = std::llround(stand->inventoryDelayTimer() * 1000);
      return stand->currentResultUpdate() * (seconds * 1000LL) / cycleMilliseconds;
    }
    ADD_FAILURE() << "no stand 1";
    return 0;
  }
  eng::BigAmount Coins() { return eng::BigAmount::Parse(store().GetString("COIN")); }
  game::PondIncomeWhileAway& away() {
    auto* found = world().FindObjectOfType<game::PondIncomeWhileAway>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  game::OfflineEarnings& offline() { return *world().FindObjectOfType<game::OfflineEarnings>(); }
};

TEST_F(PondIncomeWhileAwayTest, ATripToTheRestaurantIsPaidOnReturnAtTheLiveRate) {
  Load(game::kPondScene);
  const eng::BigAmount tenMinutes = Pond1Earns(600);
  ASSERT_GT(tenMinutes, 0);
  LeavePonds();
  EXPECT_TRUE(store().HasKey(kLeftKey));
  const eng::BigAmount before = Coins();
  clock().AdvanceSeconds(600);
  BackToPonds();

  EXPECT_EQ(away().secondsAway(), 600);
  EXPECT_EQ(Coins() - before, tenMinutes) << "pond 2, collected by hand, earns nothing meanwhile";
  EXPECT_FALSE(offline().offerOpen()) << "the switch is still the exit the offline panel counts";
  EXPECT_FALSE(store().HasKey(kLeftKey));
  const eng::GameObject* shown = world().Find("PondIncomeWhileAway_Paid");
  ASSERT_NE(shown, nullptr) << "the amount rises under the coin counter";
  EXPECT_EQ(shown->GetComponent<eng::Text>()->text(),
            "+" + game::NumberFormatter::FormatBigNumber(tenMinutes));
  Play(90);
  EXPECT_EQ(world().Find("PondIncomeWhileAway_Paid"), nullptr) << "gone within its second";

  // The pond scene again, without a trip: nothing more.
  const eng::BigAmount after = Coins();
  clock().AdvanceSeconds(600);
  Load(game::kPondScene);
  Play(3);
  EXPECT_EQ(away().paid(), 0);
  EXPECT_LE(Coins() - after, Pond1Earns(1)) << "only the stand's own cycles of these frames";
}

// Each case plays some minutes in the restaurant, lets the game lie closed or paused, plays on:
// only the minutes played are paid by the ponds; the closed ones are the offline panel's.
TEST_F(PondIncomeWhileAwayTest, OnlyTheTimeTheGameRanElsewhereIsPaidAndNothingTwice) {
  // Closed in the restaurant after 5 minutes, opened 30 minutes later at the ponds.
  Load(game::kPondScene);
  const eng::BigAmount fiveMinutes = Pond1Earns(300);
  LeavePonds();
  clock().AdvanceSeconds(300);
  Reopen(game::kPondScene, 30);
  EXPECT_EQ(away().secondsAway(), 300);
  EXPECT_EQ(away().paid(), fiveMinutes);
  ASSERT_TRUE(offline().offerOpen());
  EXPECT_NEAR(offline().minutesPassed(), 30, 0.1) << "the panel pays the closed half alone";
  Tap("CollectButton");

  // Closed in the restaurant after 5 minutes, opened there an hour later, 4 minutes more.
  LeavePonds();
  clock().AdvanceSeconds(300);
  Reopen(game::kRestaurantScene, 60);
  ASSERT_TRUE(offline().offerOpen());
  Tap("CollectButton");
  clock().AdvanceSeconds(240);
  BackToPonds();
  EXPECT_EQ(away().secondsAway(), 540);
  EXPECT_FALSE(offline().offerOpen());

  // Paused for half an hour in the restaurant between 2 and 3 minutes of play.
  LeavePonds();
  clock().AdvanceSeconds(120);
  world().SendApplicationPause(true);
  clock().AdvanceSeconds(1800);
  world().SendApplicationPause(false);
  Play(1);
  clock().AdvanceSeconds(180);
  BackToPonds();
  EXPECT_NEAR(away().secondsAway(), 300, 1);

  // Paused in the restaurant after 4 minutes, closed while paused 20 minutes later.
  LeavePonds();
  clock().AdvanceSeconds(240);
  world().SendApplicationPause(true);
  clock().AdvanceSeconds(1200);
  Reopen(game::kPondScene, 30);
  EXPECT_NEAR(away().secondsAway(), 240, 1);
  ASSERT_TRUE(offline().offerOpen());
  Tap("CollectButton");

  // Paused in the restaurant after 2 minutes and never resumed: the next start ends the trip at
  // the pause.
  LeavePonds();
  clock().AdvanceSeconds(120);
  world().SendApplicationPause(true);
  EndWorld();
  clock().AdvanceSeconds(3600);
  OpenGame();
  Load(game::kPondScene);
  EXPECT_EQ(away().secondsAway(), 120);
  EXPECT_TRUE(offline().offerOpen());
}

TEST_F(PondIncomeWhileAwayTest, AClockThatWentBackOrAnUnreadableTimePaysNothing) {
  struct Case {
    const char* name;
    double clockMove;          // seconds, while in the restaurant
    const char* storedLeftAt;  // replaces the stored time, unless null
  };
  const Case cases[] = {
      {"the clock went back two hours", -7200, nullptr},
      {"the stored time is garbage", 600, "yesterday-ish"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(game::kPondScene);
    LeavePonds();
    if (c.storedLeftAt) store().SetString(kLeftKey, c.storedLeftAt);
    clock().AdvanceSeconds(c.clockMove);
    const eng::BigAmount before = Coins();
    BackToPonds();
    EXPECT_EQ(away().paid(), 0);
    EXPECT_LE(Coins() - before, Pond1Earns(1)) << "only the stand's own cycles of these frames";
    EXPECT_FALSE(store().HasKey(kLeftKey));
    EXPECT_FALSE(offline().offerOpen());
  }
}

}  // namespace
