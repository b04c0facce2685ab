// The report's checks: a goal is met by its deadline, missed after it, and not judged in a run
// that ends before its deadline; the first hour's longest wait between new things.

#include "app/bot/bot_goals.hpp"

#include <gtest/gtest.h>

#include "app/bot/bot_journal.hpp"

namespace {

using app::MilestoneKind;

const app::GoalResult& Goal(const std::vector<app::GoalResult>& results, const std::string& name) {
  for (const app::GoalResult& g : results)
    if (g.goal == name) return g;
  throw std::runtime_error("no goal " + name);
}

app::BotJournal Journal() {
  app::BotJournal j({});
  j.Note(1, MilestoneKind::Pond, "pond 1 bought");
  j.Note(50, MilestoneKind::Opened, "restaurant opened");
  j.Note(70, MilestoneKind::Tier, "pond 1 automated");
  j.Note(75, MilestoneKind::Level, "restaurant level 1");
  j.Note(3000, MilestoneKind::Pond, "pond 2 bought");  // 50 min: late
  return j;
}

TEST(BotGoalsTest, DeadlinesAreMetMissedOrLeftForALongerRun) {
  const auto short4h = app::CheckGoals(Journal(), 4 * 3600, 5);
  EXPECT_TRUE(Goal(short4h, "first purchase within 10 s").met);
  EXPECT_TRUE(Goal(short4h, "pond 1 automated within 5 min").met);
  const app::GoalResult& pond2 = Goal(short4h, "pond 2 within 45 min");
  EXPECT_TRUE(pond2.judged);
  EXPECT_FALSE(pond2.met);
  EXPECT_EQ(pond2.measured, "50 min 00 s");
  // Not reached in four hours: three days are left to it.
  const app::GoalResult& ponds = Goal(short4h, "every pond within 3 days");
  EXPECT_FALSE(ponds.judged);
  EXPECT_TRUE(ponds.met);
  EXPECT_FALSE(app::AllMet(short4h));
  // After three days the same is missed.
  const auto threeDays = app::CheckGoals(Journal(), 72 * 3600, 5);
  const app::GoalResult& late = Goal(threeDays, "top restaurant level within 3 days");
  EXPECT_TRUE(late.judged);
  EXPECT_FALSE(late.met);
  EXPECT_EQ(late.measured, "not reached");
}

TEST(BotGoalsTest, TheFirstHoursLongestWaitCountsOnlyNewThings) {
  app::BotJournal j({});
  for (double t : {0.0, 170.0, 350.0, 530.4}) j.Note(t, MilestoneKind::Box, "box opened");
  j.Note(700, MilestoneKind::Note, "profit collected");  // nothing new
  j.Note(900, MilestoneKind::Fish, "pond 1 fish level 2");
  const app::Stretch wait = app::LongestWaitOfFirstHour(j, 1000);
  EXPECT_DOUBLE_EQ(wait.from, 530.4);
  EXPECT_DOUBLE_EQ(wait.to, 900);
  // Up to the end of a run shorter than the hour; 180.4 s reads as 3 min to the second.
  const app::Stretch end = app::LongestWaitOfFirstHour(j, 1080.4);
  EXPECT_DOUBLE_EQ(end.length(), 370 - 0.4);
  app::BotJournal boxes({});
  for (double t : {0.0, 180.4, 360.8}) boxes.Note(t, MilestoneKind::Box, "box opened");
  EXPECT_TRUE(Goal(app::CheckGoals(boxes, 540, 5),
                   "first hour: something new within reach at least every 3 min")
                  .met);
  boxes.Note(542, MilestoneKind::Box, "box opened");
  EXPECT_FALSE(Goal(app::CheckGoals(boxes, 600, 5),
                    "first hour: something new within reach at least every 3 min")
                   .met);
}

}  // namespace

namespace {

const char* const kGoalEvery = "after the first hour: a new goal every 45 played min";

// A day of two sessions: play to 1 h, a break to 3 h, play to 3 h 45 min.
app::BotJournal TwoSessions() {
  app::BotJournal j({});
  j.Note(3600, MilestoneKind::Session, "break of 2 h 00 min");
  j.Note(3 * 3600, MilestoneKind::Session, "back");
  return j;
}

TEST(BotGoalsTest, TheWaitForANewGoalCountsOnlyPlayAndOnlyGoals) {
  app::BotJournal j = TwoSessions();
  j.Note(50 * 60, MilestoneKind::Fish, "pond 1 fish level 9");  // inside the first hour
  // Boxes, a claim of a kind seen before and notes are nothing new.
  j.Note(40 * 60, MilestoneKind::Claim, "CrystalTask claimed");
  j.Note(3 * 3600 + 5 * 60, MilestoneKind::Claim, "CrystalTask claimed");
  j.Note(3 * 3600 + 10 * 60, MilestoneKind::Box, "box opened");
  j.Note(3 * 3600 + 12 * 60, MilestoneKind::Note, "profit collected");
  j.Note(3 * 3600 + 40 * 60, MilestoneKind::Tier, "pond 2 tier 2");
  // The break's two hours count for nothing: 40 played minutes from 1 h.
  const app::PlayedWait wait = app::LongestWaitForAGoal(j, 3.75 * 3600);
  EXPECT_DOUBLE_EQ(wait.played, 40 * 60);
  EXPECT_DOUBLE_EQ(wait.span.from, 3600);
  EXPECT_DOUBLE_EQ(wait.span.to, 3 * 3600 + 40 * 60);
  EXPECT_TRUE(Goal(app::CheckGoals(j, 3.75 * 3600, 5), kGoalEvery).met);

  // Ten played minutes more without a goal miss it, up to the end of the run.
  app::BotJournal late = TwoSessions();
  late.Note(3 * 3600 + 50 * 60, MilestoneKind::Dish, "dish Nigiri Sushi");
  EXPECT_DOUBLE_EQ(app::LongestWaitForAGoal(late, 4 * 3600).played, 50 * 60);
  EXPECT_FALSE(Goal(app::CheckGoals(late, 4 * 3600, 5), kGoalEvery).met);
  app::BotJournal idle = TwoSessions();
  EXPECT_FALSE(Goal(app::CheckGoals(idle, 3.8 * 3600, 5), kGoalEvery).met);

  // A claim of a new kind is a goal; so is the first look that finds one within reach.
  app::BotJournal claim = TwoSessions();
  claim.Note(3 * 3600 + 20 * 60, MilestoneKind::Claim, "LakeOpening claimed");
  EXPECT_DOUBLE_EQ(app::LongestWaitForAGoal(claim, 3.75 * 3600).played, 25 * 60);
}

TEST(BotGoalsTest, TheWaitForANewGoalEndsAtTheLastPond) {
  app::BotJournal j = TwoSessions();
  j.Note(3 * 3600 + 20 * 60, MilestoneKind::Pond, "pond 6 bought");
  // Nothing after the last pond is judged, however long the run goes on.
  const app::PlayedWait wait = app::LongestWaitForAGoal(j, 3.75 * 3600);
  EXPECT_DOUBLE_EQ(wait.played, 20 * 60);
  // A run that ends before the first hour does not judge it.
  for (const app::GoalResult& g : app::CheckGoals(app::BotJournal({}), 1800, 5))
    EXPECT_NE(g.goal, kGoalEvery);
}

}  // namespace
