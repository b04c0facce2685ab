/*
 * Follows the item box from its opening to the moment it closes, runs empty or vanishes, together
 * with the stock counter, its clock and the bounce. Stock, restaurant level and tutorial step are
 * written to the store before Build(true), which sets up the box from them. OpenBox then changes
 * the stock at once, while the change from the opened box to the next picture waits for time to
 * pass, so the tests move the clock with Seconds before they look.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/merge/box_merge_controller.hpp"
#include "game/merge/game_controller.hpp"
#include "game/merge/timer_box.hpp"
#include "game/presentation/bounce_animation.hpp"
#include "tests/game/merge/merge_board_fixture.hpp"

namespace {

using merge_test::MergeBoardTest;

class BoxTest : public MergeBoardTest {};

TEST_F(BoxTest, OpeningABoxDropsItemsAndTheOpenedBoxClosesAgain) {
  Build(true);
  std::vector<int> steps;
  game::MetagameEventManager::OnTutorialStep().AddListener(world().CreateObject("L"),
                                                           [&](int s) { steps.push_back(s); });
  boxController().OpenBox();
  EXPECT_TRUE(boxOpen().activeSelf());
  EXPECT_FALSE(boxClosed().activeSelf());
  EXPECT_EQ(timerBox().caunterBoxText->text(), "1/3");
  // Opening takes one box from the stock, so an empty store must have started with two of three.
  EXPECT_EQ(store().GetInt("CaunterBoxMerge"), 1);
  Seconds(1.9);
  EXPECT_TRUE(boxOpen().activeSelf()) << "open for 1 s plus timeToDeactivate";
  Seconds(0.2);
  EXPECT_FALSE(boxOpen().activeSelf());
  EXPECT_TRUE(boxClosed().activeSelf()) << "the stock is not empty";
  // One opened box has put six items on a board that was empty.
  EXPECT_EQ(controller().itemDataList().size(), 6u);
  EXPECT_TRUE(steps.empty());
}

TEST_F(BoxTest, TheLastBoxLeavesTheEmptyBoxAndAFullStockRestartsTheClock) {
  store().SetInt("CaunterBoxMerge", 3);
  Build(true);
  EXPECT_TRUE(timerBox().maxBG->activeSelf());
  // With three of three boxes there is nothing to wait for, so the clock stands still until a box
  // is opened.
  EXPECT_FALSE(timerBox().isRunning());
  for (int i = 0; i < 3; ++i) {
    boxController().OpenBox();
    // Longer than the two seconds a box stays open, so each box has closed before the next is
    // opened and the state after the last one is final.
    Seconds(2.5);
    if (i == 0) {
      EXPECT_EQ(timerBox().caunterBoxText->text(), "2/3");
      EXPECT_TRUE(timerBox().isRunning()) << "opening a box restarts the stopped clock";
      EXPECT_FALSE(timerBox().maxBG->activeSelf());
    }
  }
  EXPECT_EQ(timerBox().caunterBoxMerge(), 0);
  EXPECT_FALSE(boxClosed().activeSelf());
  EXPECT_TRUE(boxInactive().activeSelf());
}

TEST_F(BoxTest, TheTutorialStepsOfTheBox) {
  // Opening the box moves the tutorial on from step 2 to 3 and from step 4 to 5; at step 3 the
  // tutorial is waiting for something else and nothing is sent.
  for (const int step : {2, 4, 3}) {
    Close();
    store().DeleteAll();
    store().SetInt("TutorialStep", step);
    Build(true);
    std::vector<int> steps;
    game::MetagameEventManager::OnTutorialStep().AddListener(world().CreateObject("L"),
                                                             [&](int s) { steps.push_back(s); });
    boxController().OpenBox();
    const std::vector<int> expected = step == 2   ? std::vector<int>{3}
                                      : step == 4 ? std::vector<int>{5}
                                                  : std::vector<int>{};
    EXPECT_EQ(steps, expected) << step;
  }
}

// Level 5 takes away the closed box, the empty box and the timer as soon as the board is built.
// When an opened box runs out its time there, neither of the other two pictures may replace it.
TEST_F(BoxTest, AtTheHighestRestaurantLevelTheBoxIsGone) {
  store().SetInt("RESTAURANT_LEVEL", 5);
  Build(true);
  EXPECT_FALSE(boxClosed().activeSelf());
  EXPECT_FALSE(boxInactive().activeSelf());
  EXPECT_FALSE(timerBox().gameObject().activeSelf());
  // An opened box at that level just disappears.
  boxOpen().SetActive(true);
  Seconds(2.5);
  EXPECT_FALSE(boxOpen().activeSelf());
  EXPECT_FALSE(boxClosed().activeSelf());
}

TEST_F(BoxTest, ABounceWhileBouncingIsSkipped) {
  Build();
  game::BounceAnimation& bounce = *controller().bounceAnimation;
  bounce.BounceBox();
  EXPECT_TRUE(bounce.isBouncing());
  // The second start must leave the running bounce alone. If it took the position in mid-air as
  // its base, the box would not come down at the origin, which the last check would catch.
  bounce.StartBounceC();
  EXPECT_TRUE(log().ContainsSubstring("because it's already bouncing."));
  EXPECT_TRUE(log().ContainsSubstring("Bounce started at "));
  Seconds(0.35);
  EXPECT_FALSE(bounce.isBouncing());
  EXPECT_TRUE(log().ContainsSubstring("Bounce completed at "));
  EXPECT_EQ(bounce.transform().position(), eng::Vec3(0, 0, 0)) << "it lands where it was";
}

}  // namespace
