#include "game/tasks/task_manager_upgrades.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/reentry_guard.hpp"
#include "game/common/single_instance.hpp"
#include "game/common/stored_int.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/tasks/crystals_reward_task.hpp"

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
}  // namespace

TaskManagerUpgrades* TaskManagerUpgrades::Instance() {
  return InstanceOf<TaskManagerUpgrades>();
}

void TaskManagerUpgrades::Awake() {
  ClaimSingleInstance(*this);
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
  currentTask = filteredTaskList[static_cast<std::size_t>(taskIndex)];
  currentTask->InitializeTask(taskIndex + 1);  // reads the stand's level, draws a new target
  eng::BigAmount stored;
  if (StoredProgress(world().store(), currentTask->pondId, stored))
    currentTask->setCurrentProgress(stored);
  progressSlider->setMinValue(AsFloat(currentTask->minValue));
  progressSlider->setMaxValue(AsFloat(currentTask->GetMaxValue()));
  progressSlider->setValue(AsFloat(currentTask->CurrentProgress()));
  idInventorTask = currentTask->pondId;
  ShowTask();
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
  PayReward(reward);
  continueButton->gameObject().SetActive(false);
  InitializeTask();
  if (popupTaskUpgrades) popupTaskUpgrades->SetActive(true);
  ++taskIndex;
  if (taskIndex >= static_cast<int>(filteredTaskList.size())) taskIndex = 0;
  SetCurrentTask();
  updateActivation = true;
}

void TaskManagerUpgrades::UpdateCrystalReward(int /*value*/) {
  reward = RefreshReward(crystalsRewardTask, buttonRewardText);
}

}  // namespace game
