/*
 * Runs two countdown components that hand out boxes against a simulated clock and a key-value
 * store. Each case writes the saved stock, time and level first, then builds the board, because
 * the components take their state from the store as they come up. The tests then advance frames
 * and compare the component with the store. The two components share the same keys but treat time
 * away differently: one only shortens its countdown, the other turns it into boxes.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/text.hpp"
#include "game/merge/box_countdown.hpp"
#include "game/merge/timer_box.hpp"
#include "game/merge/timer_box_duplicate.hpp"
#include "tests/game/merge/merge_board_fixture.hpp"

namespace {

using merge_test::MergeBoardTest;

class CountdownTest : public MergeBoardTest {
 protected:
  std::string Clock() { return timerBox().timerText->text(); }
  std::string Stock() { return timerBox().caunterBoxText->text(); }
  // Writes the three keys as if the game had been left secondsAgo seconds before the simulated
  // present. It has to run before Build, and the clock must not move in between, or the time away
  // grows by that much.
  void SavedAgo(float timeLeft, bool running, double secondsAgo) {
    store().SetFloat("TimerValueMerge", timeLeft);
    store().SetInt("TimerStateMerge", running ? 1 : 0);
    const auto ago = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::duration<double>(secondsAgo));
    store().SetString("LastTimeMerge", eng::FormatTime(clock().LocalNow() - ago));
  }
};

TEST_F(CountdownTest, ANewGameShowsTwoOfThreeAndARunningClockFromThreeMinutes) {
  Build(true);  // its first frame has run
  EXPECT_EQ(Stock(), "2/3");
  // The frame that Build runs already counts, so 1/60 s is gone from 180. The text drops the
  // fraction: 179.98 shows as 02:59, and 1.5 s later 178.48 shows as 02:58.
  EXPECT_FLOAT_EQ(timerBox().currentTime(), 180 - 1.f / 60);
  EXPECT_EQ(Clock(), "02:59");
  EXPECT_TRUE(timerBox().isRunning());
  EXPECT_EQ(game::TimerBox::Instance(), &timerBox());
  Seconds(1.5);
  EXPECT_EQ(Clock(), "02:58");
}

TEST_F(CountdownTest, AFinishedCountdownAddsABoxUntilTheStockIsFull) {
  Build(true);
  // Half-second frames land exactly on zero: that must count as finished.
  Seconds(180, 0.5f);
  EXPECT_EQ(timerBox().caunterBoxMerge(), 3);
  EXPECT_EQ(store().GetInt("CaunterBoxMerge"), 3);
  EXPECT_FALSE(store().HasPendingWrites());
  EXPECT_FALSE(timerBox().isRunning()) << "a full stock stops the clock";
  EXPECT_TRUE(timerBox().maxBG->activeSelf());
  EXPECT_FALSE(timerBox().timerBG->activeSelf());
  EXPECT_TRUE(timerBox().particleSystemBox->IsPlaying());
  // 200 s is longer than a whole countdown, so a clock that was still running would have added a
  // fourth box by now.
  Seconds(200, 0.5f);
  EXPECT_EQ(timerBox().caunterBoxMerge(), 3);
}

TEST_F(CountdownTest, BoxesStopComingFromRestaurantLevelFour) {
  store().SetInt("RESTAURANT_LEVEL", 4);
  store().SetInt("CaunterBoxMerge", 1);
  Build(true);
  EXPECT_FALSE(timerBox().gameObject().activeSelf()) << "a stopped clock is not restarted";
  // The old world is closed before the store is cleared, so anything it writes while quitting
  // cannot reach the next case.
  Close();
  store().DeleteAll();
  store().SetInt("RESTAURANT_LEVEL", 3);
  store().SetInt("CaunterBoxMerge", 0);
  Build(true);
  // The level rises while the clock is already running. The countdown under way still pays its
  // box, taking the stock from 0 to 1, and only then does the object switch itself off.
  store().SetInt("RESTAURANT_LEVEL", 4);
  Seconds(180);
  EXPECT_EQ(timerBox().caunterBoxMerge(), 1);
  EXPECT_FALSE(timerBox().gameObject().activeSelf()) << "the countdown removes itself";
}

TEST_F(CountdownTest, TimeAwayOnlyShortensTheBoardsCountdown) {
  // 1000 s away is far more than the 100 s left, so the loaded time stops at 0 instead of going
  // negative. The clock then starts afresh from 180 and the stock stays at 1.
  SavedAgo(100, true, 1000);
  store().SetInt("CaunterBoxMerge", 1);
  Build(true);
  EXPECT_EQ(timerBox().caunterBoxMerge(), 1) << "no box for time away";
  EXPECT_FLOAT_EQ(timerBox().currentTime(), 180 - 1.f / 60) << "loaded at 0, then restarted";
  EXPECT_TRUE(timerBox().isRunning());

  Close();
  store().DeleteAll();
  SavedAgo(100, true, 30);
  Build(true);
  // 100 s left minus 30 s away gives 70, and the first frame takes it to 69.98, shown as 01:09.
  EXPECT_EQ(Clock(), "01:09");

  Close();
  store().DeleteAll();
  SavedAgo(100, true, 30);
  // Overwrites only the time stamp. The saved 100 s still loads, but the 30 s away cannot be
  // worked out and is not taken off.
  store().SetString("LastTimeMerge", "yesterday, probably");
  Build(true);
  EXPECT_FLOAT_EQ(timerBox().currentTime(), 100 - 1.f / 60)
      << "a time that does not parse is ignored";
}

TEST_F(CountdownTest, TheSceneSwitchSaveWritesTheCountdownAndLocalTime) {
  Build(true);
  Seconds(10);
  timerBox().SaveTimer();
  EXPECT_FLOAT_EQ(store().GetFloat("TimerValueMerge"), timerBox().currentTime());
  EXPECT_EQ(store().GetInt("TimerStateMerge"), 1);
  EXPECT_EQ(store().GetString("LastTimeMerge"), eng::FormatTime(clock().LocalNow()));
  // No pending writes means that SaveTimer also flushed the store, so the values do not wait for a
  // later save.
  EXPECT_FALSE(store().HasPendingWrites());
  world().SendApplicationPause(true);
  world().SendApplicationPause(false);
  EXPECT_TRUE(log().Contains("Игра возвращена из паузы."));
  // Comes after the save on purpose: the keys exist at this point, so their absence below proves
  // that the reset removed them.
  timerBox().ResetSavedTimer();
  EXPECT_FALSE(store().HasKey("TimerValueMerge"));
  EXPECT_FALSE(store().HasKey("TimerStateMerge"));
  EXPECT_FALSE(store().HasKey("LastTimeMerge"));
}

TEST_F(CountdownTest, ASecondCountdownRemovesItself) {
  Build(true);
  // One frame is enough for the later countdown to go: the lookup by name finds nothing, while
  // Instance still returns the first one.
  auto& second = world().CreateObject("Second").AddComponent<game::TimerBox>();
  Frames(1);
  EXPECT_EQ(game::TimerBox::Instance(), &timerBox());
  EXPECT_EQ(world().Find("Second"), nullptr);
  (void)second;
}

class DuplicateTest : public MergeBoardTest {
 protected:
  // Needs an open world, so Build comes first. The button is assigned before the frame runs, and
  // callers read the stock, the button and the running state as soon as this returns.
  game::TimerBoxDuplicate& Make() {
    auto& object = world().CreateObject("Duplicate");
    auto& duplicate = object.AddComponent<game::TimerBoxDuplicate>();
    duplicate.buttonUpgrade = object.CreateChild("MergeButton");
    Frames(1);
    return duplicate;
  }
  void Away(double seconds) {
    store().SetString(
        "LastTimeMerge",
        eng::FormatTime(clock().LocalNow() - std::chrono::duration_cast<std::chrono::microseconds>(
                                                 std::chrono::duration<double>(seconds))));
  }
};

TEST_F(DuplicateTest, TimeAwayAddsOneBoxPerCountdownUpToThree) {
  struct Case {
    int stock;
    double away;
    int expected;
  };
  // Each full 180 s away is worth one box, and the sum stops at three. 400 s gives 2, so 1 becomes
  // 3; 1000 s would give 5 but is capped; 200 s gives 1; 100 s gives none and leaves 2. Only a
  // stock below three keeps the clock running.
  for (const Case c : {Case{1, 400, 3}, Case{0, 1000, 3}, Case{0, 200, 1}, Case{2, 100, 2}}) {
    Close();
    store().DeleteAll();
    store().SetInt("RESTAURANT_OPEN", 1);
    store().SetInt("RESTAURANT_LEVEL", 1);
    store().SetInt("CaunterBoxMerge", c.stock);
    Away(c.away);
    Build();
    game::TimerBoxDuplicate& d = Make();
    EXPECT_EQ(d.caunterBoxMerge(), c.expected) << c.stock << " + " << c.away << " s";
    EXPECT_EQ(store().GetInt("CaunterBoxMerge"), c.expected);
    EXPECT_EQ(d.buttonUpgrade->activeSelf(), c.expected > 0);
    EXPECT_EQ(d.isRunning(), c.expected <= 2);
  }
}

TEST_F(DuplicateTest, ItCountsOnlyWhileTheRestaurantIsOpenAndSavesOnPause) {
  store().SetInt("CaunterBoxMerge", 0);
  Build();
  game::TimerBoxDuplicate& closed = Make();
  EXPECT_FALSE(closed.isRunning()) << "closed restaurant: nothing loads";

  // The store is not cleared here, so the zero stock written at the top carries over and the
  // button starts hidden.
  Close();
  store().SetInt("RESTAURANT_OPEN", 1);
  store().SetInt("RESTAURANT_LEVEL", 1);
  Build();
  game::TimerBoxDuplicate& d = Make();
  EXPECT_TRUE(d.isRunning());
  EXPECT_FALSE(d.buttonUpgrade->activeSelf());
  Seconds(180, 0.5f);
  EXPECT_EQ(d.caunterBoxMerge(), 1);
  EXPECT_TRUE(d.buttonUpgrade->activeSelf());
  EXPECT_TRUE(d.isRunning()) << "below three it starts again";
  Seconds(20, 0.5f);
  world().SendApplicationPause(true);
  // The restarted countdown begins at the full 180, so 20 s later the pause saves 160.
  EXPECT_FLOAT_EQ(store().GetFloat("TimerValueMerge"), 160);
  EXPECT_EQ(store().GetInt("TimerStateMerge"), 1);
  EXPECT_EQ(store().GetInt("CaunterBoxMerge"), 1);
  EXPECT_FALSE(store().HasPendingWrites());
}

TEST_F(DuplicateTest, AFullStockSavedRunningStaysAtThree) {
  store().SetInt("RESTAURANT_OPEN", 1);
  store().SetInt("RESTAURANT_LEVEL", 1);
  store().SetInt("CaunterBoxMerge", 3);
  store().SetInt("TimerStateMerge", 1);
  store().SetFloat("TimerValueMerge", 20);
  Build();
  game::TimerBoxDuplicate& d = Make();
  EXPECT_FALSE(d.isRunning());
  // 30 s outlasts the saved 20 s, so a clock resumed from the store would have finished and tried
  // to add a box.
  Seconds(30, 0.5f);
  EXPECT_EQ(d.caunterBoxMerge(), 3);
  EXPECT_EQ(store().GetInt("CaunterBoxMerge"), 3);
}

}  // namespace
