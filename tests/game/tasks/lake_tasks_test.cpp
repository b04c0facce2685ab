// The upgrade and renovation task managers and the lake and dish opening elements.

#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/tasks/condition_component.hpp"
#include "game/tasks/crystals_reward_task.hpp"
#include "game/tasks/lake_renovation_task.hpp"
#include "game/tasks/task_fishing_area.hpp"
#include "game/tasks/task_food_opening.hpp"
#include "game/tasks/task_manager_upgrades.hpp"
#include "game/tasks/task_renovation_manager.hpp"
#include "game/tasks/upgrade_task.hpp"
#include "tests/game/tasks/task_fixture.hpp"

namespace {

using eng::BigAmount;
using game::TaskType;
namespace keys = game::keys;
using tasks_test::Card;
using tasks_test::TaskTest;

// Runs the upgrade and renovation managers and the lake and dish elements against a store the
// tests fill in beforehand. Wire sets the fields both managers have in common, and the fixtures
// add the row, the tasks and the condition. Open ponds and levels must be stored before the first
// frame or before a purchase is announced, since those are the moments the lists are put together.
// From there reports and purchases complete tasks, and ContinueTasks pays and brings up the next
// one.
template <class Manager>
void Wire(Manager& m, const Card& card, game::CrystalsRewardTask& reward) {
  m.crystalsRewardTask = &reward;
  m.progressSlider = card.bar;
  m.taskText = card.title;
  m.progressText = card.progress;
  m.continueButton = card.claim;
  m.buttonRewardText = card.reward;
  m.taskImage = card.icon;
  m.popupBigTask = card.root;
}

class UpgradeTasksTest : public TaskTest {
 protected:
  // Makes one task for each pond given, in that order. The shared card member is replaced on every
  // call, so it belongs to the latest manager.
  game::TaskManagerUpgrades& MakeManager(std::vector<int> ponds) {
    eng::World::BuildScope scope(world());
    card = MakeCard("UpgradeTask");
    game::TaskManagerUpgrades& m = card.root->AddComponent<game::TaskManagerUpgrades>();
    Wire(m, card, RewardSource());
    m.popupTaskUpgrades = card.row;
    for (int pond : ponds) {
      auto task = std::make_shared<game::UpgradeTask>();
      task->pondId = pond;
      task->taskIcon = "product_" + std::to_string(pond);
      m.taskList.push_back(task);
    }
    return m;
  }
  Card card;
};

// Pond 3 is never opened, so two of the three tasks make the working list.
TEST_F(UpgradeTasksTest, WorkingListHoldsTheOpenPondsInListOrderAndRepeats) {
  world().store().SetInt(keys::kGameStarted, 1);
  OpenPond(1);
  OpenPond(2);
  // The stand's counter is where pond 1's task begins, as nothing is stored for its progress: it
  // stands at 40 before any report counts.
  world().store().SetInt(keys::StandCounter(1), 40);
  game::TaskManagerUpgrades& m = MakeManager({1, 2, 3});
  Frames(1);
  ASSERT_EQ(m.filteredTaskList.size(), 2u);
  EXPECT_EQ(m.filteredTaskList[0]->pondId, 1);
  EXPECT_EQ(m.filteredTaskList[1]->pondId, 2);
  EXPECT_TRUE(log().Contains("Задача с pondId 2 добавлена."));
  EXPECT_EQ(m.idInventorTask, 1);
  EXPECT_EQ(card.title->text(), "Upgrade");
  EXPECT_EQ(card.icon->sprite, "product_1");

  // Another kind of report counts nothing; the stand's counter completes the task.
  const BigAmount target = m.CurrentTask()->TargetProgress();
  m.UpdateProgress(target, TaskType::CoinCollection);
  EXPECT_EQ(m.CurrentTask()->CurrentProgress(), BigAmount(40));
  // A report carries the total, not an addition: reporting the target on top of 40 ends at exactly
  // the target.
  m.UpdateProgress(target, TaskType::Upgrade);
  EXPECT_TRUE(card.claim->gameObject().activeSelf());
  EXPECT_FALSE(card.row->activeSelf());
  EXPECT_EQ(banners, std::vector<std::string>{"Lake Upgrade"});
  EXPECT_TRUE(log().Contains("Задача с pondId 1 уже отмечена как доступная."));
  // Progress is stored under the pond's id, not the place in the list, so it still fits its task
  // when the list changes.
  EXPECT_EQ(world().store().GetString(keys::TaskProgress(1)), target.ToString());
  m.UpdateProgress(target + 1, TaskType::Upgrade);  // paused until the tap
  EXPECT_EQ(m.CurrentTask()->CurrentProgress(), target);

  m.ContinueTasks();
  EXPECT_EQ(Crystals(), BigAmount(25)) << "pond 2 is the highest open pond";
  EXPECT_EQ(m.idInventorTask, 2);
  EXPECT_TRUE(card.row->activeSelf());
  EXPECT_FALSE(card.claim->gameObject().activeSelf());
  // The second task completes at its own target, and its claim moves from index 1 back to 0.
  m.UpdateProgress(m.CurrentTask()->TargetProgress(), TaskType::Upgrade);
  m.ContinueTasks();
  EXPECT_EQ(m.TaskIndex(), 0) << "after the last of the list, its start";
  EXPECT_EQ(m.idInventorTask, 1);
  EXPECT_TRUE(m.UpdateActivation());
}

TEST_F(UpgradeTasksTest, StoredProgressIsRestoredUnlessItDoesNotRead) {
  world().store().SetInt(keys::kGameStarted, 1);
  OpenPond(1);
  OpenPond(2);
  // Index 1 is the second task of the working list, the one for pond 2.
  world().store().SetInt(keys::kTaskIndexUpgrades, 1);
  world().store().SetString(keys::TaskProgress(1), "many");
  world().store().SetString(keys::TaskProgress(2), "7");
  // The counter differs from the stored 7 on purpose, so the result shows that the stored progress
  // is the one in force.
  world().store().SetInt(keys::StandCounter(2), 5);
  game::TaskManagerUpgrades& m = MakeManager({1, 2});
  Frames(1);
  EXPECT_EQ(m.idInventorTask, 2);
  EXPECT_EQ(m.CurrentTask()->CurrentProgress(), BigAmount(7));
  EXPECT_EQ(m.filteredTaskList[0]->CurrentProgress(), BigAmount(0)) << "unreadable: left alone";
}

// Starts on a store with no game started and no pond open, so there is nothing to list until a
// purchase.
TEST_F(UpgradeTasksTest, FirstStartWritesPondOneClosedAndThePurchaseSetsTheListUp) {
  game::TaskManagerUpgrades& m = MakeManager({1, 2});
  Frames(1);
  EXPECT_TRUE(world().store().HasKey(keys::PondOpen(1)));
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(world().store().GetInt(keys::PondOpen(1), -1), 0);
  EXPECT_TRUE(log().Contains("Первый запуск: ключ FishingAreaI_1 установлен в 1."));
  EXPECT_TRUE(log().Contains("Список задач пуст."));
  // An empty list leaves the current task null, so callers must check it before use.
  EXPECT_EQ(m.CurrentTask(), nullptr);

  // Buying pond 1: the game starts before the pond's key says it is open.
  game::GlobalEventManager::SendGameStart();
  world().store().SetInt(keys::kGameStarted, 1);
  OpenPond(1);
  world().store().SetInt(keys::StandCounter(1), 1);
  // The announcement makes the manager build its list again. The keys above have to be in place by
  // then: pond 1 must read as open, and the counter of 1 becomes the starting progress.
  game::MetagameEventManager::SendPurchaseFishingArea(1);
  ASSERT_NE(m.CurrentTask(), nullptr);
  EXPECT_EQ(m.idInventorTask, 1);
  EXPECT_EQ(m.CurrentTask()->CurrentProgress(), BigAmount(1));

  // A bought pond 1 is never written closed, even by a list without its tasks.
  game::TaskManagerUpgrades& other = MakeManager({3});
  // The new manager's first frame is the moment a closed pond 1 could be written. The stored 1 has
  // to survive it, even though pond 3's task is left out and the list is empty.
  Frames(1);
  EXPECT_EQ(world().store().GetInt(keys::PondOpen(1)), 1);
  EXPECT_NE(&other, &m);
}

class RenovationTasksTest : public TaskTest {
 protected:
  // The pairs are pond and target tier. The list may name ponds that are still closed; they stay
  // out of the working list until they open.
  game::TaskRenovationManager& MakeManager(const std::vector<std::pair<int, int>>& tasks) {
    eng::World::BuildScope scope(world());
    card = MakeCard("RenovationTask");
    game::TaskRenovationManager& m = card.root->AddComponent<game::TaskRenovationManager>();
    Wire(m, card, RewardSource());
    m.popupTaskRenovation = card.row;
    // A card may come without an icon, and then the reward icon stays null.
    m.iconRewards = card.icon ? &card.icon->gameObject() : nullptr;
    m.conditionComponent = &card.root->AddComponent<game::ConditionComponent>();
    m.idInventorTask = 1;
    for (const auto& [pond, tier] : tasks) {
      auto task = std::make_shared<game::LakeRenovationTask>();
      task->pondId = pond;
      task->levelTarget = tier;
      m.taskList.push_back(task);
    }
    return m;
  }
  // Stores the level before reporting it. The order matters when the report is refused because a
  // reward waits: the level in the store still lets the next task see what was reached.
  void Renovate(game::TaskRenovationManager& m, int pond, int level) {
    world().store().SetInt(keys::PondLevel(pond), level);
    m.UpdateProgress(level, TaskType::RenovationLake, pond);
  }
  // The scene again, on the same store.
  game::TaskRenovationManager& Reopen(const std::vector<std::pair<int, int>>& tasks) {
    // The old manager goes with its card, so references from earlier calls must not be used after
    // this; take the one returned.
    world().Destroy(*card.root);
    Frames(1);
    game::TaskRenovationManager& m = MakeManager(tasks);
    Frames(1);
    return m;
  }
  Card card;
};

// Three tiers for pond 1, then one for pond 2, which counts once that pond is open.
const std::vector<std::pair<int, int>> kPondOneTiers = {{1, 1}, {1, 2}, {1, 3}, {2, 1}};

// The task for tier 2 has a maximum of 2, and the stored fraction of 0.5 restores a progress of 1.
TEST_F(RenovationTasksTest, StoredFractionRestoresTheProgressShownOneTierLower) {
  world().store().SetInt(keys::kGameStarted, 1);
  OpenPond(1);
  world().store().SetInt(keys::PondLevel(1), 1);
  world().store().SetInt(keys::LakeLevel(1), 1);  // tier 1 done
  world().store().SetFloat(keys::TaskProgressRenovation(1), 0.5f);
  game::TaskRenovationManager& m = MakeManager(kPondOneTiers);
  Frames(1);
  // Of the four tasks {1, 1} is done and {2, 1} belongs to a closed pond, which leaves {1, 2} and
  // {1, 3}.
  ASSERT_EQ(m.filteredTaskList.size(), 2u) << "the done task is left out";
  EXPECT_EQ(m.CurrentTask()->GetMaxValue(), BigAmount(2));
  EXPECT_EQ(m.CurrentTask()->CurrentProgress(), BigAmount(1));
  // The card takes one off both numbers, so 1 of 2 reads "0 / 1", and the title names tier 1 for
  // the task whose target is 2.
  EXPECT_EQ(card.progress->text(), "0 / 1");
  EXPECT_EQ(card.title->text(), "Renovate Lake 1 to Tier 1");
  EXPECT_TRUE(card.bar->gameObject().activeSelf());

  // A report for another pond or of another kind changes and saves nothing.
  world().store().Save();
  // A full copy of the store, so a refused report that wrote any key at all would show up in the
  // comparison.
  const auto before = world().store().All();
  m.UpdateProgress(3, TaskType::RenovationLake, 2);
  m.UpdateProgress(3, TaskType::Upgrade, 1);
  EXPECT_EQ(world().store().All(), before);
  EXPECT_EQ(m.CurrentTask()->CurrentProgress(), BigAmount(1));
}

TEST_F(RenovationTasksTest, AFractionThatDoesNotReadLeavesTheProgressOfTheTasksOwnSetUp) {
  world().store().SetInt(keys::kGameStarted, 1);
  OpenPond(1);
  // With the fraction refused, this level of 2 is what the progress falls back to; against a
  // target of 3 the card shows "1 / 2".
  world().store().SetInt(keys::PondLevel(1), 2);
  // A value of the wrong type, one that is not a number and a negative one: three different ways
  // for the fraction to be unusable.
  const eng::StoredValue bad[] = {std::string("half"), std::numeric_limits<float>::quiet_NaN(),
                                  -1.f};
  for (const eng::StoredValue& value : bad) {
    world().store().Set(keys::TaskProgressRenovation(1), value);
    game::TaskRenovationManager& m = MakeManager({{1, 3}});
    Frames(1);
    ASSERT_NE(m.CurrentTask(), nullptr);
    EXPECT_EQ(m.CurrentTask()->CurrentProgress(), BigAmount(2)) << "the lake's own level";
    EXPECT_EQ(card.progress->text(), "1 / 2");
    // The fraction is read at set-up, so the next value needs a new manager.
    world().Destroy(*card.root);
    Frames(1);
  }
}

TEST_F(RenovationTasksTest, TasksCompleteOnTheirTierAndEndTheListOnceEveryLakeIsDone) {
  world().store().SetInt(keys::kGameStarted, 1);
  OpenPond(1);
  game::TaskRenovationManager& m = MakeManager({{1, 1}, {1, 2}});
  Frames(1);
  // The first tier has a title of its own; higher tiers use the "Renovate Lake" wording.
  EXPECT_EQ(card.title->text(), "Automate Lake 1");
  EXPECT_FALSE(card.bar->gameObject().activeSelf()) << "no progress yet: no bar";
  // Level 1 meets tier 1. The test wrote the pond's level, and the manager records the finished
  // tier under the separate lake key, which later keeps the task out of the list.
  Renovate(m, 1, 1);
  EXPECT_EQ(world().store().GetInt(keys::LakeLevel(1)), 1);
  EXPECT_TRUE(log().Contains("Озеро 1 обновлено до уровня 1."));
  EXPECT_EQ(banners, std::vector<std::string>{"Renovate Lakes"});
  EXPECT_TRUE(card.claim->gameObject().activeSelf());
  m.ContinueTasks();
  EXPECT_EQ(Crystals(), BigAmount(10));
  // The last tier is done, so the claim that follows has no task to bring up. This list does not
  // start again: the card shows its closing text and the condition turns invalid.
  Renovate(m, 1, 2);
  m.ContinueTasks();
  EXPECT_EQ(card.title->text(), "All lakes are renovated!");
  EXPECT_EQ(card.progress->text(), "");
  EXPECT_FALSE(card.icon->enabled());
  EXPECT_FALSE(m.conditionComponent->isValid());
  EXPECT_TRUE(log().Contains("Все задачи завершены. Процесс остановлен."));
  // Two claims of 10 make 20, so ending the list pays nothing extra.
  EXPECT_EQ(Crystals(), BigAmount(20));
}

TEST_F(RenovationTasksTest, ARestartAfterClaimsGoesOnWithTheNextTaskNotPastIt) {
  world().store().SetInt(keys::kGameStarted, 1);
  OpenPond(1);
  // A pointer, because Reopen replaces the manager halfway through.
  game::TaskRenovationManager* m = &MakeManager(kPondOneTiers);
  Frames(1);
  Renovate(*m, 1, 1);
  m->ContinueTasks();
  Renovate(*m, 1, 2);
  m->ContinueTasks();
  // The rebuilt list leaves out tiers 1 and 2 and holds just {1, 3}. A position counted in the
  // earlier list of three would point past its end.
  m = &Reopen(kPondOneTiers);
  ASSERT_NE(m->CurrentTask(), nullptr);
  EXPECT_EQ(m->CurrentTask()->GetMaxValue(), BigAmount(3)) << "tier 2's task, not the end";
  EXPECT_TRUE(m->conditionComponent->isValid());
  // And a new pond's tasks come up after the last one of pond 1.
  Renovate(*m, 1, 3);
  m->ContinueTasks();
  // Pond 1 is finished and pond 2 still closed, so there is no task left and the card has nothing
  // to offer.
  EXPECT_FALSE(m->conditionComponent->isValid());
  // The pond has to be stored as open before the purchase is announced, because the list is
  // rebuilt from the store.
  OpenPond(2);
  game::MetagameEventManager::SendPurchaseFishingArea(2);
  EXPECT_TRUE(m->conditionComponent->isValid());
  EXPECT_EQ(m->idInventorTask, 2);
}

TEST_F(RenovationTasksTest, ALakeAlreadyAtItsTierCompletesItsTaskWhenItComesUp) {
  world().store().SetInt(keys::kGameStarted, 1);
  OpenPond(1);
  game::TaskRenovationManager& m = MakeManager(kPondOneTiers);
  Frames(1);
  // Renovated twice while the first reward waited: the second report was not heard.
  Renovate(m, 1, 1);
  // The first reward still waits, so the report is dropped, but the level of 2 stays in the store.
  Renovate(m, 1, 2);
  // The claim brings up {1, 2}, finds level 2 already stored and completes that task at once,
  // without a new report.
  m.ContinueTasks();
  EXPECT_TRUE(card.claim->gameObject().activeSelf()) << "tier 1 was reached already";
  EXPECT_EQ(world().store().GetInt(keys::LakeLevel(1)), 2);
  EXPECT_EQ(card.progress->text(), "1 / 1");
}

TEST_F(RenovationTasksTest, APurchaseWhileARewardWaitsKeepsTheRewardUntilTheTap) {
  world().store().SetInt(keys::kGameStarted, 1);
  OpenPond(1);
  game::TaskRenovationManager& m = MakeManager({{1, 1}, {2, 1}});
  Frames(1);
  Renovate(m, 1, 1);
  OpenPond(2);
  // The purchase would normally rebuild the list. With a reward waiting that is put off, so the
  // claim button stays and the task is still pond 1's.
  game::MetagameEventManager::SendPurchaseFishingArea(2);
  EXPECT_TRUE(card.claim->gameObject().activeSelf());
  EXPECT_EQ(m.idInventorTask, 1);
  m.ContinueTasks();
  // With pond 2 open a freshly worked out reward would be 25; the 10 shows that the amount was
  // fixed on completion.
  EXPECT_EQ(Crystals(), BigAmount(10)) << "the reward as it was when the task completed";
  EXPECT_EQ(m.idInventorTask, 2) << "the set-up ran after the tap";
  EXPECT_EQ(card.title->text(), "Automate Lake 2");
  EXPECT_TRUE(m.UpdateActivation());
}

class PondElementTest : public TaskTest {
 protected:
  // The number of pictures sets how many ponds an element can offer; names may be fewer or absent.
  template <class Element>
  Element& MakeElement(int sprites, std::vector<std::string> names = {}) {
    eng::World::BuildScope scope(world());
    // The panel is separate from the card, so hiding it leaves the card's own active flag as it
    // was.
    panel = &world().CreateObject("Panel");
    card = MakeCard(std::string(Element::StaticTypeName()), panel);
    Element& e = card.root->AddComponent<Element>();
    e.nameText = card.title;
    e.areaImage = card.icon;
    e.areaSlider = card.bar;
    e.continueButton = card.claim;
    e.buttonRewardText = card.reward;
    e.crystalsRewardTask = &RewardSource();
    e.conditionComponent = &card.root->AddComponent<game::ConditionComponent>();
    // Pictures are numbered from 1 but stored from 0, so pond 3 uses the entry at index 2.
    for (int i = 1; i <= sprites; ++i) e.areaSprites.push_back("pond_" + std::to_string(i));
    e.areaNames = std::move(names);
    return e;
  }
  Card card;
  eng::GameObject* panel = nullptr;
};

// Ponds 1 and 2 are open, so the first closed one is 3, which is also the last with a picture.
TEST_F(PondElementTest, LakeElementWaitsForTheFirstClosedPondAndEndsWithTheLast) {
  OpenPond(1);
  OpenPond(2);
  game::TaskFishingArea& lake =
      MakeElement<game::TaskFishingArea>(3, {"Fish Lake", "Octopus Lake", "Scallop Lake"});
  Frames(1);
  EXPECT_EQ(lake.TaskIndex(), 3);
  EXPECT_EQ(card.title->text(), "Scallop Lake");
  EXPECT_EQ(card.icon->sprite, "pond_3");
  game::MetagameEventManager::SendPurchaseFishingArea(2);  // not the one it waits for
  EXPECT_FALSE(card.claim->gameObject().activeSelf());

  // Opening pond 3 would make 4 the next to wait for, but there are three pictures, so the card
  // hides and its condition turns invalid.
  OpenPond(3);
  game::MetagameEventManager::SendPurchaseFishingArea(3);
  EXPECT_EQ(banners, std::vector<std::string>{"Unlock Lake 3"});
  EXPECT_EQ(lake.Reward(), BigAmount(50)) << "pond 3 is the highest open pond now";
  EXPECT_FALSE(card.root->activeSelf()) << "no closed pond left within its pictures";
  EXPECT_FALSE(lake.conditionComponent->isValid());
}

TEST_F(PondElementTest, LakeElementNamesAPondWithoutANameByItsNumberAndPaysOnTheTap) {
  OpenPond(1);
  game::TaskFishingArea& lake = MakeElement<game::TaskFishingArea>(4);
  Frames(1);
  EXPECT_EQ(card.title->text(), "Name 2");
  // Hides the panel only; the card itself stays active and still hears the purchase.
  panel->SetActive(false);
  OpenPond(2);
  game::MetagameEventManager::SendPurchaseFishingArea(2);
  EXPECT_TRUE(banners.empty()) << "hidden: no banner";
  EXPECT_TRUE(card.claim->gameObject().activeSelf());
  // The element already waits for pond 3 while the reward for pond 2 is unclaimed.
  EXPECT_EQ(lake.TaskIndex(), 3);
  panel->SetActive(true);
  // The tap pays the 25 that pond 2 is worth and hides the card.
  lake.ContinueTasks();
  EXPECT_EQ(Crystals(), BigAmount(25));
  EXPECT_FALSE(card.root->activeSelf());
  EXPECT_FALSE(card.claim->gameObject().activeSelf());
}

TEST_F(PondElementTest, DishElementNeedsARestaurantLevelAndAlwaysAnnounces) {
  OpenPond(1);
  game::TaskFoodOpening& dish = MakeElement<game::TaskFoodOpening>(6);
  Frames(1);
  EXPECT_FALSE(card.root->activeSelf()) << "restaurant level 0";
  EXPECT_FALSE(dish.conditionComponent->isValid());

  // The level is stored first because showing the card is what makes the element look again; no
  // frame runs before the checks.
  world().store().SetInt(keys::kRestaurantLevel, 1);
  card.root->SetActive(true);
  EXPECT_TRUE(dish.conditionComponent->isValid());
  EXPECT_EQ(dish.TaskIndex(), 2);
  // The lake element stays silent behind a hidden panel, but this one must still raise its banner.
  panel->SetActive(false);
  OpenPond(2);
  game::MetagameEventManager::SendPurchaseFishingArea(2);
  EXPECT_EQ(banners, std::vector<std::string>{"Food"});
  EXPECT_EQ(dish.TaskIndex(), 3);
}

}  // namespace
