// The older task managers (the lake list, the unified row) and the task-row layout components.

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/ui/button.hpp"
#include "engine/ui/horizontal_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/tasks/activate_inactive_object.hpp"
#include "game/tasks/button_tasks_manager.hpp"
#include "game/tasks/button_visibility_manager.hpp"
#include "game/tasks/condition_component.hpp"
#include "game/tasks/crystal_collection_task.hpp"
#include "game/tasks/crystals_reward_task.hpp"
#include "game/tasks/horizontal_layout_controller.hpp"
#include "game/tasks/lake_opening_task.hpp"
#include "game/tasks/random_object_activator.hpp"
#include "game/tasks/random_sort.hpp"
#include "game/tasks/task_manager_lakes.hpp"
#include "game/tasks/unified_task_manager.hpp"
#include "tests/game/tasks/task_fixture.hpp"

namespace {

using eng::BigAmount;
using game::TaskType;
namespace keys = game::keys;
using tasks_test::Card;
using tasks_test::TaskTest;

// Covers the lake list, the unified row and the components that show, hide and reorder a row of
// objects. The lake list keeps its place, its fractions and its completed marks in the store, so a
// manager built later on the same store goes on from there. The unified row works from a list of
// records that shrinks as they complete. The layout tests compare the order of the children and
// their active flags, written as one string, before and after a frame or a call.
class LakeListTest : public TaskTest {
 protected:
  // The order of the lakes matters beyond the display: stored keys go by place in the list, so
  // lake 2 in first place uses key 0.
  game::TaskManagerLakes& MakeManager(const std::vector<int>& lakes) {
    eng::World::BuildScope scope(world());
    card = MakeCard("LakeList");
    game::TaskManagerLakes& m = card.root->AddComponent<game::TaskManagerLakes>();
    m.crystalsRewardTask = &RewardSource();
    m.progressSlider = card.bar;
    m.taskText = card.title;
    m.progressText = card.progress;
    m.continueButton = card.claim;
    m.buttonRewardText = card.reward;
    m.taskImage = card.icon;
    m.popupTaskLakes = card.row;
    m.popupBigTask = card.root;
    m.conditionComponent = &card.root->AddComponent<game::ConditionComponent>();
    for (int lake : lakes) {
      auto task = std::make_shared<game::LakeOpeningTask>();
      task->pondId = lake;
      m.taskList.push_back(task);
    }
    return m;
  }
  Card card;
};

TEST_F(LakeListTest, AQuarterReportAddsNothingWholeAndAQuarterToTheStoredFraction) {
  // Lake 2 is the current task, so the two reports that follow fail on the lake and on the kind.
  // Neither may even create the stored key.
  game::TaskManagerLakes& m = MakeManager({2, 3});
  Frames(1);
  EXPECT_EQ(card.title->text(), "Unlock Lake 2");
  EXPECT_EQ(card.progress->text(), "0 / 1");
  m.UpdateProgressForLake(3, TaskType::OpeningLake, 0.25f);  // not the current lake
  m.UpdateProgressForLake(2, TaskType::Upgrade, 0.25f);      // not its kind
  EXPECT_FALSE(world().store().HasKey(keys::LakeTaskProgress(0)));
  m.UpdateProgressForLake(2, TaskType::OpeningLake, 0.25f);
  // A quarter rounds down to 0 whole steps of 1, while the store and the bar keep the 0.25.
  EXPECT_EQ(m.CurrentTask()->CurrentProgress(), BigAmount(0));
  EXPECT_FLOAT_EQ(world().store().GetFloat(keys::LakeTaskProgress(0)), 0.25f);
  EXPECT_FLOAT_EQ(card.bar->value(), 0.25f);
}

TEST_F(LakeListTest, AStoredFractionThatIsNoNumberStartsTheTaskAtNothing) {
  // Converting infinity to a whole number is undefined in C++, so the value has to be refused
  // before it becomes progress.
  world().store().SetFloat(keys::LakeTaskProgress(0), std::numeric_limits<float>::infinity());
  game::TaskManagerLakes& m = MakeManager({2});
  Frames(1);
  EXPECT_EQ(m.CurrentTask()->CurrentProgress(), BigAmount(0));
  EXPECT_EQ(m.CurrentProgressToSet(), 0);
}

TEST_F(LakeListTest, AfterTheLastClaimAllLakesAreUnlocked) {
  game::TaskManagerLakes& m = MakeManager({2, 3});
  Frames(1);
  // A full 1 meets the target of 1 and completes the task for lake 2.
  m.UpdateProgressForLake(2, TaskType::OpeningLake, 1);
  EXPECT_TRUE(log().Contains("Задача выполнена: Unlock Lake 2"));
  EXPECT_EQ(world().store().GetInt(keys::LakeTaskCompleted(0)), 1);
  EXPECT_EQ(banners, std::vector<std::string>{"Unlock Lake 2"});
  EXPECT_TRUE(card.claim->gameObject().activeSelf());
  m.ContinueTasks();
  EXPECT_TRUE(log().Contains("Переход к следующей задаче: 0"));
  EXPECT_EQ(card.title->text(), "Unlock Lake 3");
  // The claim itself stores the new index; no further report has been sent at this point.
  EXPECT_EQ(world().store().GetInt(keys::kTaskIndexLakes), 1);
  m.UpdateProgressForLake(3, TaskType::OpeningLake, 1);
  // Lake 3 was the last one. This list does not start over: it shows its closing text and turns
  // its condition invalid.
  m.ContinueTasks();
  EXPECT_EQ(card.title->text(), "All lakes are unlocked!");
  EXPECT_EQ(card.progress->text(), "");
  EXPECT_FALSE(m.conditionComponent->isValid());
  EXPECT_FALSE(card.bar->gameObject().activeSelf());
  // The card was given as its own panel, so hiding the panel hides the card.
  EXPECT_FALSE(card.root->activeSelf()) << "its panel hides with it";
  EXPECT_EQ(Crystals(), BigAmount(10));

  // A new start past the list says so at once.
  world().Destroy(*card.root);
  Frames(1);
  // The same store and the same two lakes: the place reached by the last claim lies past the list,
  // and the first frame has to notice that without a report.
  game::TaskManagerLakes& again = MakeManager({2, 3});
  Frames(1);
  EXPECT_TRUE(log().Contains("Все задачи выполнены. Задач больше нет."));
  EXPECT_FALSE(again.conditionComponent->isValid());
}

class UnifiedTest : public TaskTest {};

TEST_F(UnifiedTest, PanelsWithoutARecordHideAndACompletedRecordGivesWayToTheFirstLeft) {
  game::UnifiedTaskManager* manager = nullptr;
  // Plain pointers into the world's objects; the world owns them, and they serve here for reading
  // the results.
  struct Panel {
    eng::GameObject* root;
    eng::Text* title;
    eng::Text* progress;
  };
  std::vector<Panel> panels;
  {
    eng::World::BuildScope scope(world());
    eng::GameObject& row = world().CreateObject("Row");
    manager = &row.AddComponent<game::UnifiedTaskManager>();
    // Three panels for two records, so the last panel has nothing to show and must hide.
    for (int i = 0; i < 3; ++i) {
      eng::GameObject& panel = row.CreateChild("Panel" + std::to_string(i));
      panels.push_back({&panel, &panel.CreateChild("TaskText").AddComponent<eng::Text>(),
                        &panel.CreateChild("ProgressText").AddComponent<eng::Text>()});
      // The manager is handed the panels alone, so it has to find the texts and the slider among
      // their children.
      panel.CreateChild("ProgressSlider").AddComponent<eng::Slider>();
      manager->taskPanels.emplace_back(&panel);
    }
    manager->allTasks = tasks_test::Records<game::CrystalCollectionTask>(2);
  }
  Frames(1);
  EXPECT_TRUE(panels[0].root->activeSelf());
  EXPECT_FALSE(panels[2].root->activeSelf());
  // The second record asks for twice the first one's 30.
  EXPECT_EQ(panels[1].title->text(), "Collect 60 crystals");
  EXPECT_EQ(panels[1].progress->text(), "0 / 60");

  // Held from before the completion, so the check below can prove that panel 0 got this very
  // record and not a copy.
  const game::BaseTaskRef second = manager->TaskOf(1);
  // 30 meets the first record's target. The record leaves the list, which shrinks from two to one,
  // and panel 0 takes over the one that remains.
  manager->UpdateProgress(0, 30);
  EXPECT_TRUE(log().Contains("Task Completed: Collect Crystals"));
  EXPECT_EQ(manager->TaskOf(0), second) << "the first record left, also shown by panel 1";
  EXPECT_EQ(manager->allTasks.size(), 1u);
  manager->UpdateProgress(2, 100);  // no record: nothing
  // The record asked for 60 in second place and asks for 30 in first place, so this completes it.
  // No record is left for panel 0, which hides.
  manager->UpdateProgress(0, 30);   // 30 of the 30 it now asks for as task 1
  EXPECT_FALSE(panels[0].root->activeSelf());
  EXPECT_EQ(manager->TaskOf(0), nullptr);
}

class LayoutComponentsTest : public testing_support::WorldTest {
 protected:
  // Shows the first objects up to the given number and hides the rest. The returned list keeps the
  // order of creation even after the children move, so row[1] is always O1.
  std::vector<eng::Ref<eng::GameObject>> Row(eng::GameObject& parent, int count, int active) {
    std::vector<eng::Ref<eng::GameObject>> out;
    for (int i = 0; i < count; ++i) {
      eng::GameObject& o = parent.CreateChild("O" + std::to_string(i));
      o.SetActive(i < active);
      out.emplace_back(&o);
    }
    return out;
  }
  // Writes the children in hierarchy order, with + for shown and - for hidden. Each entry ends in
  // a space, so expected strings need one at the end too.
  static std::string Order(const eng::GameObject& parent) {
    std::string out;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
      out += parent.child(i).name();
      out += parent.child(i).activeSelf() ? "+ " : "- ";
    }
    return out;
  }
};

TEST_F(LayoutComponentsTest, RandomActivatorShowsThreeOrRefusesAShortList) {
  eng::GameObject& few = world().CreateObject("Few");
  eng::GameObject& many = world().CreateObject("Many");
  {
    eng::World::BuildScope scope(world());
    // Two objects are fewer than the three to be shown, so both flags must stay as they are: one
    // shown, one hidden.
    few.AddComponent<game::RandomObjectActivator>().objects = Row(few, 2, 1);
    many.AddComponent<game::RandomObjectActivator>().objects = Row(many, 6, 0);
  }
  Frames(1);
  EXPECT_TRUE(log().Contains("В списке объектов недостаточно для активации трех!"));
  EXPECT_EQ(Order(few), "O0+ O1- ") << "left as it was";
  int shown = 0;
  for (std::size_t i = 0; i < many.childCount(); ++i) shown += many.child(i).activeSelf() ? 1 : 0;
  // The choice is random, so the test counts the shown objects and does not ask which ones they
  // are.
  EXPECT_EQ(shown, 3);
}

TEST_F(LayoutComponentsTest, RandomSortKeepsEveryChildInANewOrder) {
  eng::GameObject& parent = world().CreateObject("Parent");
  Row(parent, 8, 8);
  game::RandomSort* sort = nullptr;
  {
    eng::World::BuildScope scope(world());
    sort = &world().CreateObject("Sorter").AddComponent<game::RandomSort>();
    // The sorter sits on another object and reorders the children of the one it is pointed at.
    sort->parentTransform = &parent;
  }
  // Taken before the first frame, because the sorting happens in that frame.
  const std::string before = Order(parent);
  Frames(1);
  std::set<std::string> names;
  for (std::size_t i = 0; i < parent.childCount(); ++i) names.insert(parent.child(i).name());
  // Eight different names among the children mean that none was lost or doubled.
  EXPECT_EQ(names.size(), 8u);
  EXPECT_NE(Order(parent), before);
}

TEST_F(LayoutComponentsTest, RowControllerPacksTheShownAndSwapsInPlace) {
  eng::GameObject& parent = world().CreateObject("Row");
  std::vector<eng::Ref<eng::GameObject>> row = Row(parent, 5, 5);
  // Hidden before the controller exists, so its first frame finds four of five shown and moves O1
  // to the end.
  row[1]->SetActive(false);
  game::HorizontalLayoutController* controller = nullptr;
  game::ButtonTasksManager* button = nullptr;
  {
    eng::World::BuildScope scope(world());
    controller = &parent.AddComponent<game::HorizontalLayoutController>();
    // The controller's list keeps the order of creation while the hierarchy changes, so list
    // position 4 stays O4 wherever that object sits.
    controller->contentObjects = row;
    button = &parent.AddComponent<game::ButtonTasksManager>();
    button->horizontalLayoutController = controller;
  }
  Frames(1);
  // Four shown of five: they come first, and the one at list position 4 is hidden.
  EXPECT_EQ(Order(parent), "O0+ O2+ O3+ O4- O1- ");

  // O0 gives its place to O4; then, by the same rule, only as many list positions as there are
  // shown objects stay shown: O3 and O4 sit past three and hide.
  button->UpdateStateTask();
  // O0 went hidden with the swap and O1 was hidden from the start, so of list positions 0 to 2
  // only O2 is still shown.
  EXPECT_EQ(Order(parent), "O2+ O3- O4- O0- O1- ");
  controller->SwapObjects(*row[0], *row[1]);  // O0 is not shown: nothing
  EXPECT_EQ(Order(parent), "O2+ O3- O4- O0- O1- ");
}

TEST_F(LayoutComponentsTest, ButtonRowAndFirstHiddenActivator) {
  eng::GameObject& parent = world().CreateObject("Buttons");
  std::vector<eng::Ref<eng::GameObject>> buttons = Row(parent, 3, 2);
  game::ButtonVisibilityManager* manager = nullptr;
  game::ActivateInactiveObject* activator = nullptr;
  {
    eng::World::BuildScope scope(world());
    parent.AddComponent<eng::HorizontalLayoutGroup>();
    manager = &parent.AddComponent<game::ButtonVisibilityManager>();
    manager->buttons = buttons;
    // A manager without buttons has to report that and carry on; it shares the frame with the
    // filled one.
    world().CreateObject("Empty").AddComponent<game::ButtonVisibilityManager>();
    activator = &world().CreateObject("Activator").AddComponent<game::ActivateInactiveObject>();
  }
  Frames(1);
  EXPECT_TRUE(log().Contains("Buttons array is empty!"));
  manager->OnButtonClick(*buttons[0]);  // the hidden O2 takes O0's place
  // O2 is put in at place 0 and the others move along, O0 to place 1 and O1 to place 2. The two
  // objects do not simply trade places.
  EXPECT_EQ(Order(parent), "O2+ O0- O1+ ");
  // O0 is the hidden one now: it moves to O1's place at the end, and O1 hides and slides forward.
  manager->OnButtonClick(*buttons[1]);
  EXPECT_EQ(Order(parent), "O2+ O1- O0+ ");
  // With all three shown there is nothing to bring in, so the click must leave the clicked button
  // visible.
  buttons[1]->SetActive(true);
  manager->OnButtonClick(*buttons[0]);
  EXPECT_TRUE(log().Contains("No hidden button found."));
  EXPECT_EQ(Order(parent), "O2+ O1+ O0+ ");

  // The list starts with an empty entry and a shown object; both have to be passed over before O1
  // is found.
  activator->objectsTasks = {nullptr, buttons[0], buttons[1], buttons[2]};
  buttons[1]->SetActive(false);
  buttons[2]->SetActive(false);
  // Shows one object per call: O1 comes first in the list, and O2 stays hidden.
  activator->ActivateFirstInactiveObject();
  EXPECT_TRUE(buttons[1]->activeSelf());
  EXPECT_FALSE(buttons[2]->activeSelf());
}

}  // namespace
