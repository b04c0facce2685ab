#include "game/tasks/task_manager_upgrades.hpp"

#include "engine/core/world.hpp"
#include "game/common/single_instance.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"

namespace game {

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
  LoadIndex(keys::kTaskIndexUpgrades);
  const eng::SettingsStore& store = world().store();
  for (const BaseTaskRef& task : taskList) {
    const std::string key = keys::TaskProgress(task->pondId);
    eng::BigAmount stored;
    if (store.HasKey(key) && eng::BigAmount::TryParse(store.GetString(key), stored))
      task->setCurrentProgress(stored);
  }
  // The list starts over once it is done.
  if (SelectCurrentTask(/*wrap=*/true) == Selection::EmptyList) currentTask_.reset();
  HideContinueButton();
}

void TaskManagerUpgrades::UpdateProgress(const eng::BigAmount& value, TaskType taskType) {
  if (isUpdating_ || !updateActivation_ || !currentTask_) return;
  isUpdating_ = true;
  if (taskType == currentTask_->taskType) currentTask_->UpdateProgress(value, true);
  Save();
  isUpdating_ = false;
}

void TaskManagerUpgrades::UpdateCrystalReward(int /*value*/) {}

void TaskManagerUpgrades::Save() {
  eng::SettingsStore& store = world().store();
  StoreIndex(keys::kTaskIndexUpgrades);
  for (const BaseTaskRef& task : filteredTaskList_)
    store.SetString(keys::TaskProgress(task->pondId), task->CurrentProgress().ToString());
  store.Save();
}

}  // namespace game
