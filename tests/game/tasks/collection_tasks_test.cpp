// The coin and crystal collection elements and the crystal list manager.

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/tasks/coin_collection_task.hpp"
#include "game/tasks/condition_component.hpp"
#include "game/tasks/crystal_collection_task.hpp"
#include "game/tasks/crystals_reward_task.hpp"
#include "game/tasks/task_coin_collection.hpp"
#include "game/tasks/task_crystals_collection.hpp"
#include "game/tasks/task_manager_collect.hpp"
#include "game/tasks/task_manager_crystals.hpp"
#include "tests/game/tasks/task_fixture.hpp"

namespace {

using eng::BigAmount;
namespace keys = game::keys;
using tasks_test::Card;
using tasks_test::Records;
using tasks_test::TaskTest;

// Feeds gains and reports into the collection cards and list managers, then reads back the card's
// texts, the store, the banners and the crystal balance. The repeating elements hear GainCoins and
// GainCrystals by themselves, while the list managers are handed their progress by direct calls.
// Stored keys are written before a card is built, because the first frame turns them into a target
// and a starting progress. Reaching the target shows the claim button, and ContinueTasks then pays
// the reward and moves on.
class CollectionTest : public TaskTest {
 protected:
  // Works for both element types because they name their shared fields alike; a field missing from
  // one of them would stop the build here. The card is handed back through the parameter, so the
  // test can read the same widgets the element writes.
  template <class Element>
  Element& MakeElement(Card& card) {
    // The scope stays open until the function returns, so the fields below are all assigned before
    // it closes.
    eng::World::BuildScope scope(world());
    card = MakeCard(std::string(Element::StaticTypeName()));
    Element& element = card.root->AddComponent<Element>();
    element.areaSlider = card.bar;
    element.progressText = card.progress;
    element.continueButton = card.claim;
    element.buttonRewardText = card.reward;
    element.crystalsRewardTask = &RewardSource();
    element.conditionComponent = &card.root->AddComponent<game::ConditionComponent>();
    return element;
  }
};

// The target is 600 times the stored mean, so 30 gives 18000. The mean has to be in the store
// before the first frame, which writes the target to the text and the bar.
TEST_F(CollectionTest, CoinCycleCountsGainsCompletesAndStartsAgainWithoutTheSurplus) {
  world().store().SetString(keys::kMeanIncomePerMinute, "30");
  OpenPond(1);
  Card card;
  game::TaskCoinCollection& coins = MakeElement<game::TaskCoinCollection>(card);
  Frames(1);
  EXPECT_EQ(card.progress->text(), "0 / 18.0k");
  EXPECT_EQ(card.bar->maxValue(), 18000);
  // 17000 of 18000 leaves 1000 to go, so the claim button must stay hidden.
  GainCoins(17000);
  EXPECT_EQ(card.progress->text(), "17.0k / 18.0k");
  EXPECT_FALSE(card.claim->gameObject().activeSelf());

  GainCoins(5000);  // 4000 more than the cycle needs
  EXPECT_TRUE(log().Contains("Сбор монет завершен! Требуемая сумма собрана."));
  EXPECT_TRUE(card.claim->gameObject().activeSelf());
  // Comparing the whole list also fails on a second banner, which a check of the last entry would
  // miss.
  EXPECT_EQ(banners, std::vector<std::string>{"Collect coins"});
  EXPECT_EQ(coins.Reward(), BigAmount(10));
  EXPECT_EQ(card.reward->text(), "10");
  EXPECT_EQ(card.progress->text(), "0 / 18.0k") << "the surplus is not carried";
  EXPECT_EQ(card.bar->value(), 0);

  // It goes on counting while the reward waits; completing again refreshes the same reward.
  GainCoins(18000);
  // The banner list is never cleared in this test, so 2 means one for each completed cycle.
  EXPECT_EQ(banners.size(), 2u);
  EXPECT_EQ(coins.Reward(), BigAmount(10));

  coins.ContinueTasks();
  EXPECT_EQ(Crystals(), BigAmount(10)) << "one reward, not two";
  // A claim hides the card as well as its button, so showing the card again later does not bring
  // back an old claim.
  EXPECT_FALSE(card.root->activeSelf());
  EXPECT_FALSE(card.claim->gameObject().activeSelf());
}

// Hidden by its panel or the layout, a card keeps its cycle (a claim elsewhere restarts nothing);
// only its own claim brings it back with a new one.
TEST_F(CollectionTest, AHiddenCardCountsNothingAndKeepsItsCycleUntilItsOwnClaim) {
  // No mean is stored here, so the target is the fallback of 60000.
  Card card;
  game::TaskCoinCollection& coins = MakeElement<game::TaskCoinCollection>(card);
  Frames(1);
  GainCoins(1000);
  EXPECT_EQ(coins.CurrentAmount(), BigAmount(1000));
  // The 100000 coins that follow exceed the target of 60000, so a card that counted while hidden
  // would complete and raise a banner.
  card.root->SetActive(false);
  GainCoins(100000);
  EXPECT_TRUE(banners.empty());
  card.root->SetActive(true);
  EXPECT_EQ(coins.CurrentAmount(), BigAmount(1000)) << "shown again, the cycle goes on";
  EXPECT_EQ(card.progress->text(), "1.0k / 60.0k");

  // 1000 kept from before plus 60000 makes 61000, enough to complete the cycle.
  GainCoins(60000);
  ASSERT_TRUE(card.claim->gameObject().activeSelf());
  // These coins go into the cycle that started behind the waiting reward. The claim and the next
  // showing must drop them, which is why 0 and not 2000 is expected below.
  GainCoins(2000);
  coins.ContinueTasks();
  EXPECT_FALSE(card.root->activeSelf());
  card.root->SetActive(true);
  EXPECT_EQ(coins.CurrentAmount(), BigAmount(0)) << "back after its claim: a new cycle";
  EXPECT_EQ(card.progress->text(), "0 / 60.0k");
}

// Ten minutes of the mean income; a mean that is not there or not above 0 counts as 100 a minute,
// so no card ever asks for "0 / 0".
TEST_F(CollectionTest, TheCoinCycleTargetNeverFallsToNothing) {
  // 3 times 600 gives 1800, shown as 1.8k; the other three rows fall back to 100, which gives
  // 60000.
  const struct {
    const char* stored;  // null: absent
    const char* shown;
  } cases[] = {{"3", "0 / 1.8k"}, {nullptr, "0 / 60.0k"}, {"0", "0 / 60.0k"}, {"-40", "0 / 60.0k"}};
  for (const auto& c : cases) {
    // The rows share their expectations, so the trace is what tells a failing row from the others.
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    if (c.stored) {
      world().store().SetString(keys::kMeanIncomePerMinute, c.stored);
    } else {
      // The row before left "3" in the store; without the delete this one would see 1800 again.
      world().store().DeleteKey(keys::kMeanIncomePerMinute);
    }
    Card card;
    game::TaskCoinCollection& coins = MakeElement<game::TaskCoinCollection>(card);
    Frames(1);
    EXPECT_EQ(card.progress->text(), c.shown);
    GainCoins(1);
    EXPECT_FALSE(card.claim->gameObject().activeSelf()) << "one coin does not finish it";
    // The free function and the element must agree on the target, as both depend on the same
    // stored mean.
    EXPECT_EQ(game::CoinCollectionTarget(), coins.RequiredAmount());
    // The old card goes before the next row builds its own, so two cards never count the same
    // coin.
    world().Destroy(*card.root);
    Frames(1);
  }
}

// The target is 30 times the stored counter: 4 asks for 120, and completing raises the counter to
// 5, which asks for 150.
TEST_F(CollectionTest, CrystalCycleGrowsByThirtyAndCountsClaimedRewards) {
  world().store().SetInt(keys::kCounterTaskCrystals, 4);
  OpenPond(1);  // rewards of 10
  Card card;
  game::TaskCrystalsCollection& crystals = MakeElement<game::TaskCrystalsCollection>(card);
  Card coinCard;
  // The second card is there to earn a reward, whose payment the crystal card has to notice.
  game::TaskCoinCollection& coins = MakeElement<game::TaskCoinCollection>(coinCard);
  Frames(1);
  EXPECT_EQ(crystals.RequiredAmount(), BigAmount(120));

  // A claimed reward of 10 crystals is a gain like any other.
  GainCoins(60000);
  coins.ContinueTasks();
  EXPECT_EQ(crystals.CurrentAmount(), BigAmount(10));

  // 10 from the claimed reward plus 110 is exactly 120, so reaching the target is enough and
  // nothing is left over.
  GainCrystals(110);
  EXPECT_EQ(world().store().GetInt(keys::kCounterTaskCrystals), 5);
  EXPECT_EQ(crystals.RequiredAmount(), BigAmount(150));
  EXPECT_EQ(card.progress->text(), "0 / 150");
  EXPECT_EQ(banners, (std::vector<std::string>{"Collect coins", "Collect crustals"}));
  EXPECT_TRUE(card.claim->gameObject().activeSelf());
}

// Places the card under a separate panel, so a test can hide the panel while the card's own active
// flag stays set.
class CrystalListTest : public CollectionTest {
 protected:
  // The targets grow with the position in the list: 30, 60, 90. Passing 0 builds a manager with
  // nothing to do.
  game::TaskManagerCrystals& MakeManager(int records) {
    eng::World::BuildScope scope(world());
    panel_ = &world().CreateObject("Panel");
    card_ = MakeCard("CrystalListTask", panel_);
    game::TaskManagerCrystals& m = card_.root->AddComponent<game::TaskManagerCrystals>();
    m.crystalsRewardTask = &RewardSource();
    m.progressSlider = card_.bar;
    m.taskText = card_.title;
    m.progressText = card_.progress;
    m.continueButton = card_.claim;
    m.buttonRewardText = card_.reward;
    m.taskImage = card_.icon;
    m.popupTaskCrystals = card_.row;
    // Whether this panel shows decides what completion does: wait for the tap when it is visible,
    // claim at once when it is hidden.
    m.popupBigTask = panel_;
    m.taskList = Records<game::CrystalCollectionTask>(records);
    return m;
  }
  Card card_;
  eng::GameObject* panel_ = nullptr;
};

// Index 1 asks for 60, and the stored 45 is below that, so it is taken up as it stands.
TEST_F(CrystalListTest, RestoresItsRecordAndWaitsForTheTapWhileItsPanelShows) {
  world().store().SetInt(keys::kTaskIndexCrystals, 1);
  world().store().SetString(keys::kTaskProgressCrystals, "45");
  OpenPond(1);
  game::TaskManagerCrystals& m = MakeManager(3);
  Frames(1);
  EXPECT_EQ(card_.title->text(), "Collect Crystals");
  EXPECT_EQ(card_.progress->text(), "45 / 60");
  EXPECT_FALSE(card_.claim->gameObject().activeSelf());

  // 45 plus 20 passes 60. The stored value becomes 65, not cut back to the target.
  m.UpdateProgressCrystal(20, game::TaskType::CrystalCollection);
  EXPECT_EQ(banners, std::vector<std::string>{"Collect Crystals"});
  EXPECT_TRUE(card_.claim->gameObject().activeSelf());
  EXPECT_FALSE(card_.row->activeSelf());
  EXPECT_EQ(world().store().GetString(keys::kTaskProgressCrystals), "65");
  // The task is complete and waits for its claim, so this report is refused with a log line and
  // adds nothing.
  m.UpdateProgressCrystal(5, game::TaskType::CrystalCollection);
  EXPECT_TRUE(log().Contains("Update is deactivated."));

  // The claim pays 10 and moves to index 2, which asks for 90 and starts from 0; the 5 above the
  // last target are not carried over.
  m.ContinueTasks();
  EXPECT_EQ(Crystals(), BigAmount(10));
  EXPECT_EQ(m.TaskIndex(), 2);
  EXPECT_EQ(card_.progress->text(), "0 / 90");
  EXPECT_TRUE(card_.row->activeSelf());
  m.UpdateProgressCrystal(1, game::TaskType::Upgrade);  // another kind counts nothing
  EXPECT_EQ(m.CurrentTask()->CurrentProgress(), BigAmount(0));
  EXPECT_EQ(world().store().GetInt(keys::kTaskIndexCrystals), 2) << "saved with the report";
}

TEST_F(CrystalListTest, ClaimsAtOnceWhileItsPanelIsHiddenAndRepeatsItsList) {
  world().store().SetInt(keys::kTaskIndexCrystals, 2);
  OpenPond(1);
  game::TaskManagerCrystals& m = MakeManager(3);
  Frames(1);
  // With the panel hidden nobody can tap, so the report below pays the reward itself and no
  // ContinueTasks call follows.
  panel_->SetActive(false);
  m.UpdateProgressCrystal(100, game::TaskType::CrystalCollection);  // 90 needed
  EXPECT_TRUE(banners.empty());
  EXPECT_EQ(Crystals(), BigAmount(10));
  EXPECT_EQ(m.TaskIndex(), 0) << "index 2 of three starts the list again";
  EXPECT_EQ(m.CurrentTask()->GetMaxValue(), BigAmount(30));
  // The list repeats, so the manager still has a task to offer after its last record.
  EXPECT_TRUE(m.UpdateActivation());
}

TEST_F(CrystalListTest, BadStoredValuesStartCleanly) {
  struct Case {
    int index;
    const char* progress;
    const char* shown;
  };
  // With two records the valid indexes are 0 and 1. An index past them falls back to 0 but keeps
  // its progress of 10, which fits the target of 30, while 31 is the smallest whole value that
  // does not fit.
  const Case cases[] = {
      {0, "lots", "0 / 30"},  // unreadable progress: 0
      {7, "10", "10 / 30"},   // past the list: its start
      {0, "31", "0 / 30"},    // above the target: 0
  };
  for (const Case& c : cases) {
    world().store().SetInt(keys::kTaskIndexCrystals, c.index);
    world().store().SetString(keys::kTaskProgressCrystals, c.progress);
    MakeManager(2);
    Frames(1);
    EXPECT_EQ(card_.progress->text(), c.shown) << c.index << " / " << c.progress;
    // Removing the panel takes the card and manager below it along, so the next case starts from
    // the store alone.
    world().Destroy(*panel_);
    Frames(1);
  }
}

TEST_F(CrystalListTest, WithoutRecordsReportsAreRefusedWithTheirLine) {
  // An empty list leaves no current task, so a report must be turned away before any task is used.
  game::TaskManagerCrystals& m = MakeManager(0);
  Frames(1);
  m.UpdateProgressCrystal(10, game::TaskType::CrystalCollection);
  EXPECT_TRUE(log().Contains("Current task is not initialized."));
}

TEST_F(CollectionTest, CoinListKeepsItsOwnKeysAndRefusesSilently) {
  // 600 times 10 gives the first target, 6000.
  world().store().SetString(keys::kMeanIncomePerMinute, "10");
  Card card;
  game::TaskManagerCollect* manager = nullptr;
  {
    // The inner block closes the build scope before the first frame; the pointer outside it keeps
    // the manager within reach.
    eng::World::BuildScope scope(world());
    card = MakeCard("CoinListTask");
    manager = &card.root->AddComponent<game::TaskManagerCollect>();
    manager->crystalsRewardTask = &RewardSource();
    manager->progressSlider = card.bar;
    manager->taskText = card.title;
    manager->progressText = card.progress;
    manager->continueButton = card.claim;
    manager->buttonRewardText = card.reward;
    manager->popupTaskCollect = card.row;
    // The card is its own panel here and stays visible, so completion waits for the tap.
    manager->popupBigTask = card.root;
    manager->taskList = Records<game::CoinCollectionTask>(2);
  }
  Frames(1);
  EXPECT_EQ(card.title->text(), "Collect Coins");
  EXPECT_EQ(card.progress->text(), "0 / 6.0k");
  manager->UpdateProgress(6000, game::TaskType::CoinCollection);
  EXPECT_EQ(banners, std::vector<std::string>{"Collect Coins"});
  // The reward is still waiting, so this report is dropped: the stored progress stays "6000" and
  // does not become 12000.
  manager->UpdateProgress(6000, game::TaskType::CoinCollection);
  EXPECT_EQ(log().Count(eng::LogLevel::Warning), 0) << "no line for a refused report";
  EXPECT_EQ(world().store().GetString(keys::kTaskProgressCoin), "6000");
  manager->ContinueTasks();
  EXPECT_EQ(world().store().GetInt(keys::kTaskIndexCoin), 0) << "stored with the next report";
  // The first report after the claim writes both keys, and its 100 counts from zero for the second
  // record.
  manager->UpdateProgress(100, game::TaskType::CoinCollection);
  EXPECT_EQ(world().store().GetInt(keys::kTaskIndexCoin), 1);
  EXPECT_EQ(world().store().GetString(keys::kTaskProgressCoin), "100");
  // The two list managers share one store, so a coin list writing the crystal list's index would
  // move that list too.
  EXPECT_FALSE(world().store().HasKey(keys::kTaskIndexCrystals));
}

}  // namespace
