// The tutorial's steps as the manager keeps them: which pointer shows, when a step is stored, the
// navigation buttons, the camera lock, the end on quit, and stored steps that are no steps.

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/tutorial/tutorial_button.hpp"
#include "game/tutorial/tutorial_manager.hpp"
#include "tests/game/tutorial/tutorial_fixture.hpp"

namespace {

using game::MetagameEventManager;
using tutorial_testing::TutorialTest;

// Tests write this key before Open to start in the middle of the tutorial, and read it to see what
// the manager has stored. A missing key means a new game, which is not the same as a stored 0.
constexpr const char* kStep = "TutorialStep";

TEST_F(TutorialTest, ANewGameShowsPointerZeroHidesTheNavigationAndTheTapHintFor2_5Seconds) {
  Open();
  EXPECT_FALSE(store().HasKey(kStep));
  EXPECT_EQ(ShownPointer(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(NavigationShown(i)) << i;
  ASSERT_TRUE(TapHintAlive());
  // 2.4 s is still short of the limit and the next 0.2 s brings the clock to 2.6, so the check
  // brackets 2.5 s without depending on the exact frame.
  Seconds(2.4);
  EXPECT_TRUE(TapHintAlive());
  Seconds(0.2);
  EXPECT_FALSE(TapHintAlive()) << "gone after 2.5 s";
  EXPECT_TRUE(cameraLocked()) << "the drag waits for the last step from the very start";
}

TEST_F(TutorialTest, AStartedGameShowsNoTapHint) {
  // Must be set before Open, which runs the scene's first frame. Three seconds is past the moment
  // when a new game's hint is destroyed, so a living hint shows that no such timer ran.
  store().SetInt("START_GAME", 1);
  Open();
  EXPECT_TRUE(TapHintAlive());
  Seconds(3);
  EXPECT_TRUE(TapHintAlive()) << "kept, hidden";
}

TEST_F(TutorialTest, TheFirstStepIsStored1_5SecondsAfterItsNotificationAndGivesTheReward) {
  Open();
  MetagameEventManager::SendTutorialStep(1);
  EXPECT_EQ(store().GetInt("RewardGiven", 0), 1) << "at once";
  // The reward does not wait for the delay but the step does: nothing is stored at 1.45 s, and at
  // 1.55 s both the step and its pointer have changed.
  Seconds(1.45);
  EXPECT_FALSE(store().HasKey(kStep));
  EXPECT_EQ(ShownPointer(), 0);
  Seconds(0.1);
  EXPECT_EQ(store().GetInt(kStep, 0), 1);
  EXPECT_EQ(ShownPointer(), 1);
  EXPECT_TRUE(cameraLocked());

  // Later steps are stored in the next frame.
  store().SetInt("RewardGiven", 0);
  MetagameEventManager::SendTutorialStep(2);
  EXPECT_EQ(store().GetInt(kStep, 0), 1);
  Frames(1);
  EXPECT_EQ(store().GetInt(kStep, 0), 2);
  EXPECT_EQ(ShownPointer(), 2);
  EXPECT_EQ(store().GetInt("RewardGiven", 0), 0) << "only the first step gives it";
}

TEST_F(TutorialTest, TwoNotificationsInOneDelayCompleteInTurnAndTheLastWins) {
  Open();
  MetagameEventManager::SendTutorialStep(1);
  Seconds(0.5);
  MetagameEventManager::SendTutorialStep(3);
  // The clock now stands at 1.55 s, just past the first step's 1.5. Step 3 was sent at 0.5 s and
  // is stored by 2.05, so it neither cancels the waiting step nor overtakes it.
  Seconds(1.05);
  EXPECT_EQ(store().GetInt(kStep, 0), 1);
  Seconds(0.5);
  EXPECT_EQ(store().GetInt(kStep, 0), 3);
  EXPECT_EQ(ShownPointer(), 3);
}

TEST_F(TutorialTest, StepSixShowsTheBoardButtonAtOnceAndTheOthersAtTheNextStartPastSix) {
  store().SetInt(kStep, 5);
  Open();
  MetagameEventManager::SendTutorialStep(6);
  Frames(1);
  EXPECT_TRUE(NavigationShown(2));
  EXPECT_FALSE(NavigationShown(0));
  EXPECT_FALSE(NavigationShown(1));
  MetagameEventManager::SendTutorialStep(7);
  Frames(1);
  EXPECT_FALSE(NavigationShown(0)) << "not before the next start";
  // The save is kept while the scene is built anew, so this start finds step 7 and shows all three
  // buttons.
  Open();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(NavigationShown(i)) << i;
  EXPECT_EQ(ShownPointer(), 7);
}

TEST_F(TutorialTest, OnlyStepTenUnlocksTheCamera) {
  struct Case {
    int step;
    bool locked;
  };
  for (const Case c : {Case{9, true}, Case{10, false}, Case{100, false}}) {
    // Puts the step back to 8, since the case before has stored its own. Step 100, the value that
    // quitting stores for a finished tutorial, unlocks the camera as well.
    store().SetInt(kStep, 8);
    Open();
    MetagameEventManager::SendTutorialStep(c.step);
    Frames(1);
    EXPECT_EQ(cameraLocked(), c.locked) << c.step;
  }
}

TEST_F(TutorialTest, AStepPastThePointerListShowsNoPointerAndSaysTheTutorialIsOver) {
  store().SetInt(kStep, 7);
  // Eight pointers have the indexes 0 to 7, so step 7 shows the last one and step 9 has none.
  Open(8);
  EXPECT_EQ(ShownPointer(), 7);
  MetagameEventManager::SendTutorialStep(9);
  Frames(1);
  EXPECT_EQ(ShownPointer(), -1);
  EXPECT_TRUE(log().ContainsSubstring("Tutorial completed!"));
}

TEST_F(TutorialTest, QuittingAfterStepThreeEndsTheTutorialForGood) {
  store().SetInt(kStep, 2);
  Open();
  MetagameEventManager::SendTutorialStep(3);
  Frames(1);
  // Reopen runs the quit hooks, which Open alone does not, and they turn the stored 3 into 100.
  // That is past the ten pointers, so none shows, and the navigation and the camera are free.
  Reopen();
  EXPECT_EQ(store().GetInt(kStep, 0), 100);
  EXPECT_EQ(ShownPointer(), -1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(NavigationShown(i)) << i;
  EXPECT_FALSE(cameraLocked());
}

TEST_F(TutorialTest, AStepAnnouncedJustBeforeTheSceneGoesIsStoredAllTheSame) {
  Open();
  MetagameEventManager::SendTutorialStep(1);
  Seconds(0.5);
  // About one second of the delay is left and Open runs only one frame, so the step can't have
  // been stored by waiting: ending the old scene has to store it.
  Open();  // the scene is replaced in the delay (a scene switch, not a quit)
  EXPECT_EQ(store().GetInt(kStep, 0), 1);
  EXPECT_EQ(ShownPointer(), 1);
}

TEST_F(TutorialTest, StoredStepsThatAreNoStepsShowNoPointerAndLeaveTheWayOut) {
  // None of these is an index into the ten pointers: one is negative, 57 lies between the list's
  // end and 100, and the last is huge. A save holding such a value must not leave the player with
  // a locked camera and no buttons.
  for (const int stored : {-4, 57, 1'000'000'000}) {
    store().SetInt(kStep, stored);
    Open();
    EXPECT_EQ(ShownPointer(), -1) << stored;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(NavigationShown(i)) << stored << " " << i;
    EXPECT_FALSE(cameraLocked()) << stored;
  }
}

TEST_F(TutorialTest, AMissingPointerIsLoggedAndSkipped) {
  store().SetInt(kStep, 1);
  Open();
  // The destroyed pointer keeps its slot in the list, so the later ones don't shift and step 3
  // still shows pointer 3. At step 2 pointer 1 is hidden although nothing can take its place.
  world().Destroy(*manager().pointers[2]);
  Frames(1);
  MetagameEventManager::SendTutorialStep(2);
  Frames(1);
  EXPECT_EQ(store().GetInt(kStep, 0), 2);
  EXPECT_EQ(ShownPointer(), -1);
  EXPECT_TRUE(log().ContainsSubstring("pointer 2 is missing"));
  EXPECT_FALSE(log().ContainsSubstring("Tutorial completed!")) << "the list goes on";
  MetagameEventManager::SendTutorialStep(3);
  Frames(1);
  EXPECT_EQ(ShownPointer(), 3);
}

TEST_F(TutorialTest, ResetStartsAgainFromANewGame) {
  store().SetInt(kStep, 4);
  Open();
  // The reset works within the call: the key is gone and pointer 0 shows before another frame
  // runs.
  manager().ResetTutorial();
  EXPECT_FALSE(store().HasKey(kStep));
  EXPECT_EQ(ShownPointer(), 0);
}

TEST_F(TutorialTest, ATutorialButtonAnnouncesItsStepOnlyWhileTheStoredStepIsBelowIt) {
  struct Case {
    int stored;
    int button;
    bool sends;
  };
  // The stored step must be strictly below the button's: 2 lets button 3 send, while 3 does not. A
  // finished tutorial at 100 keeps button 10 silent.
  for (const Case c :
       {Case{5, 3, false}, Case{3, 3, false}, Case{2, 3, true}, Case{100, 10, false}}) {
    store().SetInt(kStep, c.stored);
    Open();
    // No case sends -1, so finding it afterwards means that nothing was announced.
    int heard = -1;
    MetagameEventManager::OnTutorialStep().AddListener([&heard](int step) { heard = step; });
    auto& button = world().CreateObject("Button").AddComponent<game::TutorialButton>();
    Frames(1);
    EXPECT_EQ(button.currentStep(), c.stored);
    button.SendStepNumberTutorial(c.button);
    EXPECT_EQ(heard, c.sends ? c.button : -1) << c.stored << " " << c.button;
    Frames(1);  // stored before the next case's world replaces this one
  }
}

}  // namespace
