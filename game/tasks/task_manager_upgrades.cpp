#include "game/tasks/task_manager_upgrades.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/instance_face.hpp"
#include "game/common/reentry_guard.hpp"
#include "game/common/single_instance.hpp"
#include "game/common/stored_int.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/tasks/condition_component.hpp"
#include "game/tasks/crystals_reward_task.hpp"
#include "game/tasks/upgrade_task.hpp"

namespace game {
namespace {
float AsFloat(const eng::BigAmount& amount) {
  return static_cast<float>(amount.ToDouble());
}

// The stored progress of a pond's upgrade tasks, when it is there and reads as an amount.
bool StoredProgress(const eng::SettingsStore& store, int pondId, eng::BigAmount& out) {
  const std::string key = keys::TaskProgress(pondId);
  return store.HasKey(key) && eng::BigAmount::TryParse(store.GetString(key), out);
}

bool StoredTarget(const eng::SettingsStore& store, int pondId, eng::BigAmount& out) {
  const std::string key = keys::TaskTarget(pondId);
  return store.HasKey(key) && eng::BigAmount::TryParse(store.GetString(key), out);
}

// The upgrades the task's stand can still make; none known when the task counts no stand of
// this scene.
std::optional<int> RoomOf(eng::World& world, const BaseTask& task) {
  if (task.taskType != TaskType::Upgrade) return std::nullopt;
  for (const InventoryController* stand : world.FindObjectsOfType<InventoryController>(true))
    if (stand->idInventory == task.pondId) return stand->UpgradesLeft();
  return std::nullopt;
}

// The stand's level as the upgrade task counts it.
eng::BigAmount StandLevel(const eng::SettingsStore& store, int pondId) {
  return store.GetInt(keys::StandCounter(pondId), 0);
}
}  // namespace

TaskManagerUpgrades* TaskManagerUpgrades::Instance() {
  return InstanceOf<TaskManagerUpgrades>();
}

void TaskManagerUpgrades::Awake() {
  if (ClaimSingleInstance(*this)) OfferFace<StandUpgradeReport>(*this);
}

void TaskManagerUpgrades::StandUpgraded(int standId, int upgrades) {
  world().log().Info(std::to_string(idInventorTask) + "_TASK ID");
  if (standId == idInventorTask) UpdateProgress(upgrades, TaskType::Upgrade);
}

void TaskManagerUpgrades::Start() {
  GlobalEventManager::OnGameStart().AddListener(this, &TaskManagerUpgrades::InitializeTask);
  MetagameEventManager::OnPurchaseFishingArea().AddListener(this,
                                                            &TaskManagerUpgrades::OnPondPurchased);
  InitializeTask();
}

void TaskManagerUpgrades::OnPondPurchased(int pondId) {
  UpdateCrystalReward(pondId);
  // The game starts before pond 1's key says it is open, so the set-up at the start finds no
  // task; the purchase that opens the first pond sets the list up instead. The ponds are built
  // before the task panel, so their own listeners have written the key by now.
  if (!currentTask) InitializeTask();
}

void TaskManagerUpgrades::InitializeTask() {
  FilterTasks();
  LoadProgress();
  SetCurrentTask();
  continueButton->gameObject().SetActive(false);
}

void TaskManagerUpgrades::FilterTasks() {
  eng::SettingsStore& store = world().store();
  const bool anyOpen = std::any_of(taskList.begin(), taskList.end(), [&](const BaseTaskRef& t) {
    return store.GetInt(keys::PondOpen(t->pondId), 0) == 1;
  });
  if (!anyOpen && store.GetInt(keys::PondOpen(1), 0) != 1) {
    // The first start: pond 1's key is written as closed, as the ponds write it themselves (a 1
    // here would open pond 1 before it is bought, and a bought pond 1 is never closed again).
    // The line keeps its historical wording.
    store.SetInt(keys::PondOpen(1), 0);
    store.Save();
    world().log().Info("Первый запуск: ключ FishingAreaI_1 установлен в 1.");
  }
  FilterOpenPondTasks(store, world().log(), taskList, filteredTaskList);
}

void TaskManagerUpgrades::LoadProgress() {
  const eng::SettingsStore& store = world().store();
  // A negative stored index would pick before the list; one past it starts again at 0.
  taskIndex = ReadIntIn(store, keys::kTaskIndexUpgrades, 0, 0, std::numeric_limits<int>::max());
  for (const BaseTaskRef& task : taskList) {
    eng::BigAmount stored;
    if (StoredProgress(store, task->pondId, stored)) task->setCurrentProgress(stored);
  }
}

void TaskManagerUpgrades::SetCurrentTask() {
  if (filteredTaskList.empty()) {
    world().log().Warning("Список задач пуст.");
    currentTask.reset();
    return;
  }
  if (taskIndex < 0 || taskIndex >= static_cast<int>(filteredTaskList.size())) taskIndex = 0;
  currentTask = ChooseTask();
  if (!currentTask) {
    // Every bought stand is at its top: no upgrade task can be finished until a pond is bought.
    idInventorTask = 0;
    if (conditionComponent) conditionComponent->WithdrawTask();
    gameObject().SetActive(false);
    return;
  }
  if (conditionComponent) conditionComponent->OfferTask();
  currentTask->InitializeTask(taskIndex + 1);  // reads the stand's level, draws a new target
  KeepTarget(*currentTask, RoomOf(world(), *currentTask).value_or(std::numeric_limits<int>::max()));
  eng::BigAmount stored;
  if (StoredProgress(world().store(), currentTask->pondId, stored))
    currentTask->setCurrentProgress(stored);
  progressSlider->setMinValue(AsFloat(currentTask->minValue));
  progressSlider->setMaxValue(AsFloat(currentTask->GetMaxValue()));
  progressSlider->setValue(AsFloat(currentTask->CurrentProgress()));
  idInventorTask = currentTask->pondId;
  ShowTask();
}

BaseTaskRef TaskManagerUpgrades::ChooseTask() {
  const eng::SettingsStore& store = world().store();
  const int count = static_cast<int>(filteredTaskList.size());
  const auto at = [&](int i) -> const BaseTaskRef& {
    return filteredTaskList[static_cast<std::size_t>((taskIndex + i) % count)];
  };
  // A task already drawn and still within its stand's reach stays.
  const BaseTaskRef& current = at(0);
  const std::optional<int> currentRoom = RoomOf(world(), *current);
  eng::BigAmount target;
  if (!currentRoom ||
      (StoredTarget(store, current->pondId, target) &&
       target <= StandLevel(store, current->pondId) + *currentRoom && *currentRoom > 0))
    return current;
  int best = -1;
  int bestRoom = 0;
  for (int i = 0; i < count; ++i) {
    const std::optional<int> room = RoomOf(world(), *at(i));
    if (!room || *room >= UpgradeTask::kFewestUpgrades) {
      best = i;
      break;
    }
    if (*room > bestRoom) {
      best = i;
      bestRoom = *room;
    }
  }
  if (best < 0) return nullptr;
  if (best != 0) {
    taskIndex = (taskIndex + best) % count;
    world().log().Info(fmt::format("The upgrade task goes to stand {0}: stand {1} is near its top.",
                                   filteredTaskList[static_cast<std::size_t>(taskIndex)]->pondId,
                                   current->pondId));
  }
  return filteredTaskList[static_cast<std::size_t>(taskIndex)];
}

void TaskManagerUpgrades::KeepTarget(BaseTask& task, int upgradesLeft) {
  if (task.taskType != TaskType::Upgrade) return;
  eng::SettingsStore& store = world().store();
  eng::BigAmount target = task.TargetProgress();
  eng::BigAmount stored;
  // One the stand has passed meanwhile would never be reported: a new one is drawn.
  if (StoredTarget(store, task.pondId, stored) && stored > task.CurrentProgress()) target = stored;
  const eng::BigAmount top = StandLevel(store, task.pondId) + eng::BigAmount(upgradesLeft);
  if (target > top) target = top;
  if (auto* upgrade = dynamic_cast<UpgradeTask*>(&task)) upgrade->SetTarget(target);
  store.SetString(keys::TaskTarget(task.pondId), target.ToString());
  store.Save();
}

void TaskManagerUpgrades::ShowTask() {
  taskText->setText("Upgrade");
  progressText->setText(NumberFormatter::FormatBigNumber(currentTask->CurrentProgress()) + " / " +
                        NumberFormatter::FormatBigNumber(currentTask->TargetProgress()));
  ShowTaskIcon(*currentTask, taskImage.get());
}

void TaskManagerUpgrades::UpdateProgress(const eng::BigAmount& value, TaskType taskType) {
  if (isUpdating || !updateActivation || !currentTask) return;
  const ReentryGuard updating(isUpdating);
  if (taskType == currentTask->taskType && currentTask->UpdateProgress(value, true)) CompleteTask();
  progressSlider->setValue(AsFloat(currentTask->CurrentProgress()));
  ShowTask();
  Save();
  UpdateCrystalReward(0);
}

void TaskManagerUpgrades::CompleteTask() {
  UpdateCrystalReward(0);
  eng::SettingsStore& store = world().store();
  const int pondId = currentTask->pondId;
  if (store.GetInt(keys::PondOpen(pondId), 0) == 1) {
    world().log().Info(fmt::format("Задача с pondId {0} уже отмечена как доступная.", pondId));
  } else {
    store.SetInt(keys::PondOpen(pondId), 1);
    store.Save();
    world().log().Info(fmt::format("Задача с pondId {0} выполнена и ключ обновлен.", pondId));
  }
  Save();
  continueButton->gameObject().SetActive(true);
  if (popupTaskUpgrades) popupTaskUpgrades->SetActive(false);
  updateActivation = false;
  if (popupBigTask && popupBigTask->activeInHierarchy())
    MetagameEventManager::SendMovePanelTask("Lake Upgrade");
}

void TaskManagerUpgrades::Save() {
  eng::SettingsStore& store = world().store();
  store.SetInt(keys::kTaskIndexUpgrades, taskIndex);
  for (const BaseTaskRef& task : filteredTaskList)
    store.SetString(keys::TaskProgress(task->pondId), task->CurrentProgress().ToString());
  store.Save();
}

void TaskManagerUpgrades::ContinueTasks() {
  const BaseTaskRef claimed = currentTask;
  PayReward(reward);
  continueButton->gameObject().SetActive(false);
  InitializeTask();
  if (popupTaskUpgrades) popupTaskUpgrades->SetActive(true);
  // The claimed task is done: its pond's next task draws a new target.
  if (claimed) {
    world().store().DeleteKey(keys::TaskTarget(claimed->pondId));
    world().store().Save();
  }
  ++taskIndex;
  if (taskIndex >= static_cast<int>(filteredTaskList.size())) taskIndex = 0;
  SetCurrentTask();
  updateActivation = true;
}

void TaskManagerUpgrades::UpdateCrystalReward(int /*value*/) {
  reward = RefreshReward(crystalsRewardTask, buttonRewardText);
}

}  // namespace game
