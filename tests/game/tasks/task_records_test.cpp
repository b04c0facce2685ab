// The task records of each kind and the crystal reward by the open ponds.

#include <gtest/gtest.h>

#include <set>

#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/stored_amount.hpp"
#include "game/tasks/coin_collection_task.hpp"
#include "game/tasks/crystal_collection_task.hpp"
#include "game/tasks/crystals_reward_task.hpp"
#include "game/tasks/lake_opening_task.hpp"
#include "game/tasks/lake_renovation_task.hpp"
#include "game/tasks/upgrade_task.hpp"
#include "tests/game/tasks/task_fixture.hpp"

namespace {

using eng::BigAmount;
namespace keys = game::keys;
using tasks_test::TaskTest;

// Adds nothing to TaskTest beyond a suite name of its own. Most tests here use plain records on
// the stack, with no scene objects.
class TaskRecordTest : public TaskTest {};

TEST_F(TaskRecordTest, CollectionTasksAskForTheirAmounts) {
  game::CrystalCollectionTask crystals;
  crystals.InitializeTask(5);
  EXPECT_EQ(crystals.GetMaxValue(), BigAmount(150));
  EXPECT_EQ(crystals.GetTaskDescription(), "Collect 150 crystals");
  EXPECT_EQ(crystals.taskName, "Collect Crystals");

  game::CoinCollectionTask coins;
  coins.InitializeTask(3);
  // The target is 600 times the income per minute: 100 x 600 = 60000 here and 30 x 600 = 18000
  // below. The argument, 3 and then 1, does not scale it.
  EXPECT_EQ(coins.GetMaxValue(), BigAmount(60000)) << "100 a minute when the mean is absent";
  world().store().SetString(keys::kMeanIncomePerMinute, "30");
  coins.InitializeTask(1);
  EXPECT_EQ(coins.GetMaxValue(), BigAmount(18000));
  EXPECT_EQ(coins.GetTaskDescription(), "Collect 18000 coins");
  world().store().SetString(keys::kMeanIncomePerMinute, "thirty");
  // An absent mean falls back to 100, but a stored text that is no number throws instead of being
  // replaced by the default.
  EXPECT_THROW(coins.InitializeTask(1), game::StoredAmountError);

  // Both add what they are given, and only while reports are accepted.
  EXPECT_FALSE(crystals.UpdateProgress(100, true));
  // The first report brings 100 of 150 and returns false. This one is not accepted and adds
  // nothing, so 50 more is exactly what completes the task.
  EXPECT_FALSE(crystals.UpdateProgress(100, false));
  EXPECT_EQ(crystals.CurrentProgress(), BigAmount(100));
  EXPECT_TRUE(crystals.UpdateProgress(50, true));
}

TEST_F(TaskRecordTest, UpgradeTaskStartsAtTheStandLevelAndDrawsFifteenToThirtyFourMore) {
  struct Case {
    int counter, progress, fewest, most;
  };
  // The target is the starting progress plus 15 to 34. A stored counter of 0 starts the progress
  // at 1, giving 16 to 35, while minValue stays 0; a counter of 12 gives 27 to 46.
  for (const Case c : {Case{0, 1, 16, 35}, Case{12, 12, 27, 46}}) {
    world().store().SetInt(keys::StandCounter(2), c.counter);
    game::UpgradeTask task;
    task.pondId = 2;
    std::set<long long> targets;
    // Twenty targets are possible. With equal chances, 400 draws miss a given one with a chance of
    // 0.95^400, about one in a billion. Initializing the same record again must also reset its
    // progress each time.
    for (int i = 0; i < 400; ++i) {
      task.InitializeTask(1);
      targets.insert(task.GetMaxValue().ToInt64());
      EXPECT_EQ(task.CurrentProgress(), BigAmount(c.progress));
      EXPECT_EQ(task.minValue, BigAmount(c.counter)) << "the counter as stored";
    }
    // The set is sorted, so its ends are the smallest and largest draw. Together with the size of
    // 20 they show that no value between was left out.
    EXPECT_EQ(*targets.begin(), c.fewest) << "counter " << c.counter;
    EXPECT_EQ(*targets.rbegin(), c.most) << "counter " << c.counter;
    EXPECT_EQ(targets.size(), 20u) << "every target between is drawn";
  }
  // Progress is the stand's counter itself.
  game::UpgradeTask task;
  task.pondId = 2;
  task.InitializeTask(1);
  const BigAmount target = task.TargetProgress();
  // A report is the new counter and replaces the old progress. Were it added to the starting 12,
  // target - 1 would already complete the task.
  EXPECT_FALSE(task.UpdateProgress(target - 1, true));
  EXPECT_EQ(task.CurrentProgress(), target - 1);
  EXPECT_TRUE(task.UpdateProgress(target, true));
  EXPECT_EQ(task.GetTaskDescription(), "Make " + target.ToString() + " upgrades");
}

TEST_F(TaskRecordTest, RenovationTaskNamesTheNextStepOfItsLake) {
  game::LakeRenovationTask task;
  task.pondId = 2;
  task.levelTarget = 3;
  const std::pair<int, const char*> cases[] = {{0, "Automate Lake 2"},
                                               {1, "Renovate Lake 2 to Tier 1"},
                                               {2, "Renovate Lake 2 to Tier 2"},
                                               {3, ""},
                                               {4, ""}};
  // The description is made from the stored level at the time of the call, so it works before
  // InitializeTask and changes without it. Level 0 asks for automation, levels 1 and 2 for the
  // tier of that number, and from levelTarget 3 on it is empty.
  for (const auto& [level, description] : cases) {
    world().store().SetInt(keys::PondLevel(2), level);
    EXPECT_EQ(task.GetTaskDescription(), description) << "level " << level;
  }
  world().store().SetInt(keys::PondLevel(2), 1);
  // The goal comes from levelTarget, so the argument 4 does not change it. taskName names the
  // final tier 3, while the description names the next step.
  task.InitializeTask(4);
  EXPECT_EQ(task.taskName, "Renovate Lake 2 to Tier 3");
  EXPECT_EQ(task.CurrentProgress(), BigAmount(1));
  EXPECT_EQ(task.GetMaxValue(), BigAmount(3));
  EXPECT_EQ(task.minValue, BigAmount(1));
  // Added to the starting level 1, a report of 2 would give 3 and finish the task too early.
  EXPECT_FALSE(task.UpdateProgress(2, true));
  EXPECT_EQ(task.CurrentProgress(), BigAmount(2)) << "the new level replaces the progress";
  EXPECT_TRUE(task.UpdateProgress(3, true));
}

TEST_F(TaskRecordTest, LakeOpeningTaskNamesTheLakeAfterItsNumber) {
  game::LakeOpeningTask task;
  task.InitializeTask(2);
  EXPECT_EQ(task.GetTaskDescription(), "Unlock Lake 3");
  EXPECT_EQ(task.GetMaxValue(), BigAmount(1));
  // The goal is 1, so a single report of an opened lake completes it.
  EXPECT_TRUE(task.UpdateProgress(1, true));

  // The base record's own wording and amount, which come straight from its fields.
  game::BaseTask plain;
  plain.taskName = "Fish";
  plain.requiredAmount = 7;
  EXPECT_EQ(plain.GetTaskDescription(), "Task: Fish - Collect 7 items.");
  EXPECT_EQ(plain.GetMaxValue(), BigAmount(7));
}

TEST_F(TaskRecordTest, RewardIsTheEntryOfTheHighestOpenPondOfTheTable) {
  game::CrystalsRewardTask& reward = RewardSource({"10", "25"});
  Frames(1);
  // Entry 0 belongs to pond 1 and entry 1 to pond 2. With no pond open the reward is 5, which is
  // not taken from the table.
  EXPECT_EQ(reward.GetCrystalCount(), BigAmount(5)) << "no pond open";
  OpenPond(1);
  OpenPond(2);
  // The reward is refreshed by the purchase notification here and by direct calls below.
  game::MetagameEventManager::SendPurchaseFishingArea(2);
  EXPECT_EQ(reward.GetCrystalCount(), BigAmount(25));
  OpenPond(3);
  // The argument 0 does not choose the pond; the stored pond keys do.
  reward.UpdateCrystalCount(0);
  EXPECT_EQ(reward.GetCrystalCount(), BigAmount(25)) << "pond 3 is past the table";
  // Ponds 1 and 3 remain open. Pond 3 has no entry, so the reward falls back to pond 1's 10.
  world().store().SetInt(keys::PondOpen(2), 0);
  reward.UpdateCrystalCount(0);
  EXPECT_EQ(reward.GetCrystalCount(), BigAmount(10));
}

TEST_F(TaskRecordTest, RewardSkipsGapsAndRefusesAnEntryThatIsNoNumber) {
  game::CrystalsRewardTask& reward = RewardSource({"10", "x", "50"});
  OpenPond(1);
  OpenPond(3);
  reward.UpdateCrystalCount(0);
  // Pond 2 is closed, so its bad entry "x" does no harm yet.
  EXPECT_EQ(reward.GetCrystalCount(), BigAmount(50)) << "ponds 1 and 3: pond 3's entry";
  OpenPond(2);
  // Pond 3 still has a good entry and is the higher pond, yet the update throws: the bad entry of
  // an open pond is not passed over in favour of a later one.
  EXPECT_THROW(reward.UpdateCrystalCount(0), eng::AmountParseError);
}

}  // namespace
