#include "game/economy/offline_earnings.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/scenes/offline_panel.hpp"
#include "game/scenes/scene_common.hpp"
#include "tests/support/kept_save_fixture.hpp"

namespace {

using eng::BigAmount;
using game::OfflineEarnings;

// The game's offline panel in a world on a store and a hand-moved clock that outlive it, so a
// test can close the game and open it again.
class OfflineEarningsTest : public testing_support::KeptSaveTest {
 protected:
  ~OfflineEarningsTest() override { End(); }

  // Opens the game: first-run defaults, the panel, and its first frame.
  OfflineEarnings& Open() {
    eng::World& w = OpenWorld();
    game::MetagameEventManager::OnOfflineEarnings().AddListener([this] { ++offlineSent; });
    game::GlobalEventManager::OnCoinsUpdated().AddListener([this] { ++coinsSent; });
    {
      eng::World::BuildScope scope(w);
      game::BuildGameSystems(w);
      offline_ = &game::BuildOfflineEarningsPanel(w);
    }
    Frames(1);
    return *offline_;
  }
  // Quits (the quit hooks run) and ends the world.
  void Quit() {
    QuitWorld();
    End();
  }
  // Ends the world without its quit hooks, as when the process dies.
  void End() {
    EndWorld();
    offlineSent = coinsSent = 0;
  }
  void AwayFor(double minutes) { clock().AdvanceSeconds(minutes * 60); }
  void ExitedMinutesAgo(double minutes) {
    store().SetString(
        "LastExitTime",
        eng::FormatTime(clock().UtcNow() -
                        std::chrono::microseconds(static_cast<long long>(minutes * 6e7))));
  }
  // Where the collect button is on the screen, once the layout has placed the panel shown at
  // start.
  eng::Vec2 CollectPoint() {
    Frames(1);
    eng::GameObject* button = world().Find("CollectButton");
    EXPECT_NE(button, nullptr);
    return button ? eng::EnsureRectTransform(*button).ScreenRect().center() : eng::Vec2{};
  }
  void TapCollect() {
    const eng::Vec2 at = CollectPoint();
    auto& input = world().Service<eng::Input>();
    input.QueuePointerDown(at);
    input.QueuePointerUp(at);
    Frames(3);
  }

  bool PanelShown() const { return offline_->panelOfflineEarnings->activeSelf(); }
  std::string Coins() { return store().GetString("COIN"); }
  std::string Shown() const { return offline_->earningsText->text(); }

  int offlineSent = 0;
  int coinsSent = 0;

 private:
  OfflineEarnings* offline_ = nullptr;
};

TEST_F(OfflineEarningsTest, TheFirstStartOffersAndPaysNothing) {
  OfflineEarnings& offline = Open();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(offline.earningsCaunt(), 0);
  EXPECT_EQ(Shown(), "0");
  EXPECT_TRUE(log().Contains("Игра запускается впервые или данные о выходе отсутствуют."));
  EXPECT_EQ(Coins(), "13");
  EXPECT_FALSE(store().HasKey("RewardGiven")) << "nothing was paid";
  EXPECT_EQ(offlineSent, 0);
}

TEST_F(OfflineEarningsTest, UnderTenMinutesPaysZeroAndSaysSo) {
  ExitedMinutesAgo(9.9);
  OfflineEarnings& offline = Open();
  EXPECT_FALSE(PanelShown());
  EXPECT_NEAR(offline.minutesPassed(), 9.9, 1.0 / 60);
  EXPECT_TRUE(log().ContainsSubstring("Пользователь был вне игры 9.9"));
  EXPECT_TRUE(log().Contains("Недостаточно времени для начисления награды."));
  EXPECT_EQ(Coins(), "13");
  EXPECT_EQ(store().GetInt("RewardGiven"), 1);
  EXPECT_EQ(offlineSent, 1);
  EXPECT_EQ(coinsSent, 1);
}

struct OfferCase {
  const char* name;
  double minutesAway;
  const char* standsIncome;  // INVENTORY_SUM_RPM
  int restaurantLevel;
  const char* restaurantIncome;  // RESTAURANT_SUM_RPM
  long long offered;
  long long restaurantShare;
  const char* shown;
};

class OfferTest : public OfflineEarningsTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(OfferTest, OffersTheStandsAndHalfTheRestaurantForEachWholeMinute) {
  const OfferCase& c = GetParam();
  store().SetString("INVENTORY_SUM_RPM", c.standsIncome);
  store().SetInt("RESTAURANT_LEVEL", c.restaurantLevel);
  store().SetString("RESTAURANT_SUM_RPM", c.restaurantIncome);
  ExitedMinutesAgo(c.minutesAway);
  OfflineEarnings& offline = Open();
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(offline.offerOpen());
  EXPECT_EQ(offline.earningsCaunt(), c.offered);
  EXPECT_EQ(offline.profitRestaurantLong(), c.restaurantShare);
  EXPECT_EQ(Shown(), c.shown);
  EXPECT_EQ(Coins(), "13") << "offered, not paid";
}

INSTANTIATE_TEST_SUITE_P(
    Absences, OfferTest,
    ::testing::Values(
        // 30.7 minutes count as 30.
        OfferCase{"HalfAnHour", 30.7, "30", 0, "51", 900, 0, "900"},
        // 100 x 60 + (51 / 2 = 25) x 60.
        OfferCase{"AnHourWithTheRestaurant", 60, "100", 2, "51", 7500, 1500, "7.5k"},
        // The first two hours in full, the third at 80 %, the rest at 60 %:
        // 30 x (120 + 30 x 0.8) = 4320; 30 x (120 + 60 x 0.8 + 20 x 0.6) = 5400.
        OfferCase{"TwoAndAHalfHours", 150, "30", 0, "0", 4320, 0, "4.3k"},
        OfferCase{"ThreeHoursAndTwenty", 200, "30", 0, "0", 5400, 0, "5.4k"},
        OfferCase{"AtTheFirstBound", 120, "30", 0, "0", 3600, 0, "3.6k"},
        OfferCase{"RestaurantAtTheBounds", 181, "0", 1, "200", 100 * 120 + 80 * 60 + 60, 16860,
                  "16.8k"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(RewardPercentageTest, ALongerAbsenceNeverPaysLess) {
  OfflineEarnings offline;  // the arithmetic needs no world
  EXPECT_DOUBLE_EQ(offline.CalculateRewardPercentage(120), 1.0);
  EXPECT_DOUBLE_EQ(offline.CalculateRewardPercentage(120.5), 0.8);
  EXPECT_DOUBLE_EQ(offline.CalculateRewardPercentage(180), 0.8);
  EXPECT_DOUBLE_EQ(offline.CalculateRewardPercentage(181), 0.6);
  BigAmount previous = -1;
  for (int minutes = 0; minutes <= 400; ++minutes) {
    const BigAmount paid = offline.RewardedMinutesPercent(minutes);
    EXPECT_GT(paid, previous) << minutes;
    previous = paid;
  }
  EXPECT_EQ(offline.RewardedMinutesPercent(-5), 0);
  EXPECT_EQ(offline.RewardedMinutesPercent(BigAmount(10'000'000)),
            100 * 120 + 80 * 60 + 60 * (10'000'000 - 180));
}

TEST_F(OfflineEarningsTest, ATimeInTheFutureOrAClockThatWentBackPaysNothing) {
  ExitedMinutesAgo(-90);
  OfflineEarnings& offline = Open();
  EXPECT_FALSE(PanelShown());
  EXPECT_LT(offline.minutesPassed(), 0);
  EXPECT_EQ(Coins(), "13");
  Quit();

  // Quit at 10:00, the clock set back three hours, reopened: nothing.
  clock().AdvanceSeconds(-3 * 3600);
  Open();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Coins(), "13");
  EXPECT_EQ(store().GetString("LastExitTime"), "2026-12-18 07:00:00")
      << "the payment of nothing accounts the time up to now";
}

TEST_F(OfflineEarningsTest, CollectingPaysOnceClosesThePanelAndShowsTheSum) {
  ExitedMinutesAgo(30.7);
  OfflineEarnings& offline = Open();
  ASSERT_TRUE(PanelShown());
  clock().AdvanceSeconds(5);
  TapCollect();
  EXPECT_EQ(Coins(), "913");
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(offline.offerOpen());
  EXPECT_EQ(offline.earningsCaunt(), 0);
  EXPECT_EQ(store().GetInt("RewardGiven"), 1);
  EXPECT_EQ(store().GetString("LastExitTime"), "2026-12-18 10:00:05");
  EXPECT_EQ(offlineSent, 1);
  eng::GameObject* note = world().Find("OfflineCollected");
  ASSERT_NE(note, nullptr);
  EXPECT_TRUE(note->activeSelf());
  EXPECT_EQ(note->GetComponent<eng::Text>()->text(), "+900");

  offline.PurchaseEarnings();  // a second call, however it comes, adds nothing
  EXPECT_EQ(Coins(), "913");
  // The note goes after two seconds.
  for (int i = 0; i < 115; ++i) Frames(1);
  EXPECT_TRUE(note->activeSelf());
  Frames(10);
  EXPECT_FALSE(note->activeSelf());
}

TEST_F(OfflineEarningsTest, ADoubleTapOnCollectPaysOnce) {
  ExitedMinutesAgo(30.7);
  Open();
  const eng::Vec2 at = CollectPoint();
  auto& input = world().Service<eng::Input>();
  for (int i = 0; i < 2; ++i) {
    input.QueuePointerDown(at);
    input.QueuePointerUp(at);
  }
  Frames(6);
  EXPECT_EQ(Coins(), "913");
  EXPECT_EQ(offlineSent, 1);
}

TEST_F(OfflineEarningsTest, AnExitTimeThatDoesNotParseEndsTheStartAndPaysNothing) {
  store().SetString("LastExitTime", "yesterday at noon");
  OfflineEarnings& offline = Open();
  EXPECT_TRUE(
      log().ContainsSubstring("malformed time under \"LastExitTime\": \"yesterday at noon\""));
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 1);
  EXPECT_FALSE(PanelShown());
  EXPECT_FALSE(offline.offerOpen());
  EXPECT_EQ(Coins(), "13");
  EXPECT_FALSE(store().HasKey("RewardGiven"));
  Frames(5);  // the game goes on
  // Quitting writes a good time; half an hour later the absence is offered once.
  Quit();
  AwayFor(30);
  Open();
  EXPECT_TRUE(PanelShown());
  TapCollect();
  EXPECT_EQ(Coins(), "913");
}

TEST_F(OfflineEarningsTest, AMalformedIncomeShowsNoOffer) {
  store().SetString("INVENTORY_SUM_RPM", "lots");
  ExitedMinutesAgo(30);
  Open();
  EXPECT_TRUE(log().ContainsSubstring("\"lots\""));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Coins(), "13");
}

TEST_F(OfflineEarningsTest, PauseRecordsTheExitAndResumeOnlySaysSo) {
  Open();
  clock().AdvanceSeconds(90);
  world().SendApplicationPause(true);
  EXPECT_EQ(store().GetString("LastExitTime"), "2026-12-18 10:01:30");
  EXPECT_EQ(store().GetInt("RewardGiven"), 0);
  EXPECT_TRUE(log().Contains("Игра приостановлена. Время выхода сохранено."));
  AwayFor(60);
  world().SendApplicationPause(false);
  Frames(2);
  EXPECT_TRUE(log().Contains("Игра возвращена из паузы."));
  EXPECT_FALSE(PanelShown()) << "the amount is measured only when the game starts";
  EXPECT_EQ(Coins(), "13");
}

TEST_F(OfflineEarningsTest, QuittingRecordsTheExitAndEndsATutorialInProgress) {
  Open();
  store().SetInt("TutorialStep", 3);
  clock().AdvanceSeconds(10);
  Quit();
  EXPECT_EQ(store().GetString("LastExitTime"), "2026-12-18 10:00:10");
  EXPECT_EQ(store().GetInt("RewardGiven"), 0);
  EXPECT_EQ(store().GetInt("TutorialStep"), 100);
}

TEST_F(OfflineEarningsTest, QuittingBeforeAnyTutorialStepLeavesTheKeyAbsent) {
  Open();
  Quit();
  EXPECT_FALSE(store().HasKey("TutorialStep"));
  EXPECT_TRUE(store().HasKey("LastExitTime"));
}

// Automated ponds pay live while the panel is open, so those minutes must not come back as time
// away: the open offer is kept as it is and only the new absence is added.
TEST_F(OfflineEarningsTest, AnOfferLeftOnTheScreenIsKeptAndOnlyTheNewAbsenceIsAdded) {
  ExitedMinutesAgo(15);
  OfflineEarnings& first = Open();
  ASSERT_TRUE(PanelShown());
  EXPECT_EQ(first.earningsCaunt(), 450);
  AwayFor(10);  // ten minutes in the game with the panel open
  world().SendApplicationPause(true);
  EXPECT_EQ(store().GetString("LastExitTime"), "2026-12-18 10:10:00");
  EXPECT_TRUE(log().Contains("Игра приостановлена. Время выхода сохранено."));
  Quit();

  // Back at once: the kept offer is shown although the new absence is too short.
  OfflineEarnings& again = Open();
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(again.earningsCaunt(), 450) << "not 750: the ten minutes in the game are not paid";
  Quit();

  // A quarter of an hour later the new absence joins it; collecting pays it once.
  AwayFor(15);
  OfflineEarnings& later = Open();
  EXPECT_EQ(later.earningsCaunt(), 900);
  TapCollect();
  EXPECT_EQ(Coins(), "913");
  EXPECT_FALSE(store().HasKey("OFFLINE_OPEN_OFFER"));
  Quit();
  AwayFor(1);
  Open();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Coins(), "913");
}

TEST_F(OfflineEarningsTest, ACollectedOfferIsNotPaidAgainAfterACrash) {
  ExitedMinutesAgo(60);
  Open();
  TapCollect();
  EXPECT_EQ(Coins(), "1813");
  End();  // the process dies: no pause, no quit
  AwayFor(2);
  Open();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Coins(), "1813");
}

}  // namespace
