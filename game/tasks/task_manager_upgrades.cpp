#include "game/tasks/task_manager_upgrades.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/common/single_instance.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"

namespace game {

std::string FieldTextOf(const BaseTaskRef& task) {
  return task ? task->taskName : std::string();
}

TaskManagerUpgrades* TaskManagerUpgrades::Instance() {
  return InstanceOf<TaskManagerUpgrades>();
}

void TaskManagerUpgrades::Awake() {
  ClaimSingleInstance(*this);
}

void TaskManagerUpgrades::Start() {
  GlobalEventManager::OnGameStart().AddListener(this, &TaskManagerUpgrades::InitializeTask);
  MetagameEventManager::OnPurchaseFishingArea().AddListener(
      this, &TaskManagerUpgrades::UpdateCrystalReward);
  InitializeTask();
}

void TaskManagerUpgrades::InitializeTask() {
  FilterTasks();
  const eng::SettingsStore& store = world().store();
  taskIndex = store.GetInt(keys::kTaskIndexUpgrades, 0);
  for (const BaseTaskRef& task : taskList) {
    const std::string key = keys::TaskProgress(task->pondId);
    eng::BigAmount stored;
    if (store.HasKey(key) && eng::BigAmount::TryParse(store.GetString(key), stored))
      task->setCurrentProgress(stored);
  }
  SetCurrentTask();
  if (continueButton) eng::OwnerObject(continueButton.object())->SetActive(false);
}

void TaskManagerUpgrades::FilterTasks() {
  FilterOpenPondTasks(world().store(), world().log(), taskList, filteredTaskList);
}

void TaskManagerUpgrades::SetCurrentTask() {
  if (filteredTaskList.empty()) {
    world().log().Warning("Список задач пуст.");
    currentTask.reset();
    return;
  }
  if (taskIndex >= static_cast<int>(filteredTaskList.size())) taskIndex = 0;
  currentTask = filteredTaskList[static_cast<std::size_t>(taskIndex)];
  currentTask->InitializeTask(taskIndex + 1);
  idInventorTask = currentTask->pondId;
}

void TaskManagerUpgrades::UpdateProgress(const eng::BigAmount& value, TaskType taskType) {
  if (isUpdating || !updateActivation || !currentTask) return;
  isUpdating = true;
  if (taskType == currentTask->taskType) currentTask->UpdateProgress(value, true);
  Save();
  isUpdating = false;
}

void TaskManagerUpgrades::UpdateCrystalReward(int /*value*/) {}

void TaskManagerUpgrades::Save() {
  eng::SettingsStore& store = world().store();
  store.SetInt(keys::kTaskIndexUpgrades, taskIndex);
  for (const BaseTaskRef& task : filteredTaskList)
    store.SetString(keys::TaskProgress(task->pondId), task->CurrentProgress().ToString());
  store.Save();
}

}  // namespace game
