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
