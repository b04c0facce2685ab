#include "game/tasks/task_renovation_manager.hpp"

#include <fmt/format.h>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/common/single_instance.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"

namespace game {

TaskRenovationManager* TaskRenovationManager::Instance() {
  return InstanceOf<TaskRenovationManager>();
}

void TaskRenovationManager::Awake() {
  ClaimSingleInstance(*this);
}

void TaskRenovationManager::Start() {
  MetagameEventManager::OnPurchaseFishingArea().AddListener(
      this, &TaskRenovationManager::StartInitializeTask);
  GlobalEventManager::OnGameStart().AddListener(this, &TaskRenovationManager::InitializeTask);
  InitializeTask();
}

void TaskRenovationManager::StartInitializeTask(int /*value*/) {
  InitializeTask();
}

void TaskRenovationManager::InitializeTask() {
  FilterTasks();
  const eng::SettingsStore& store = world().store();
  taskIndex = store.GetInt(keys::TaskIndexRenovation(idInventorTask), 0);
  currentProgressToSet = store.GetFloat(keys::TaskProgressRenovation(idInventorTask), 0);
  SetCurrentTask();
  if (continueButton) eng::OwnerObject(continueButton.object())->SetActive(false);
}

void TaskRenovationManager::FilterTasks() {
  // Only the plain records exist so far; the lake renovation kind, which can be
  // completed, comes with the tasks.
  FilterOpenPondTasks(world().store(), world().log(), taskList, filteredTaskList);
}

void TaskRenovationManager::SetCurrentTask() {
  if (filteredTaskList.empty()) {
    world().log().Warning("Список задач пуст.");
    EndAllTasks();
    return;
  }
  if (taskIndex >= static_cast<int>(filteredTaskList.size())) {
    EndAllTasks();
    return;
  }
  currentTask = filteredTaskList[static_cast<std::size_t>(taskIndex)];
  currentTask->InitializeTask(taskIndex + 1);
  const float target = static_cast<float>(currentTask->GetMaxValue().ToDouble());
  currentTask->setCurrentProgress(
      eng::BigAmount::FromDouble(std::trunc(currentProgressToSet * target)));
  idInventorTask = currentTask->pondId;
}

void TaskRenovationManager::EndAllTasks() {
  if (taskText) taskText->setText("All lakes are renovated!");
  if (progressText) progressText->setText("");
  if (taskImage) taskImage->setEnabled(false);
  if (continueButton) eng::OwnerObject(continueButton.object())->SetActive(false);
  world().log().Info("Все задачи завершены. Процесс остановлен.");
  if (popupBigTask) popupBigTask->SetActive(false);
}

void TaskRenovationManager::UpdateProgress(int value, TaskType taskType, int pondId) {
  if (!updateActivation || !currentTask) return;
  if (taskType != currentTask->taskType || pondId != currentTask->pondId) return;
  currentTask->UpdateProgress(value, true);
  Save();
}

void TaskRenovationManager::Save() {
  eng::SettingsStore& store = world().store();
  store.SetInt(keys::TaskIndexRenovation(idInventorTask), taskIndex);
  const double target = currentTask ? currentTask->GetMaxValue().ToDouble() : 0;
  const float fraction =
      target != 0 ? static_cast<float>(currentTask->CurrentProgress().ToDouble() / target) : 0.f;
  store.SetFloat(keys::TaskProgressRenovation(idInventorTask), fraction);
  store.Save();
}

}  // namespace game
