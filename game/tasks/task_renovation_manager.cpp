#include "game/tasks/task_renovation_manager.hpp"

#include <fmt/format.h>
#include <cmath>
#include <limits>

#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/common/single_instance.hpp"
#include "game/common/stored_int.hpp"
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
  const std::string suffix = std::to_string(idInventorTask);
  // A negative stored index would pick before the list; one past it is handled below.
  taskIndex =
      ReadIntIn(store, "TaskIndexRenovation" + suffix, 0, 0, std::numeric_limits<int>::max());
  currentProgressToSet = store.GetFloat("TaskProgressRenovation" + suffix, 0);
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
  const std::string suffix = std::to_string(idInventorTask);
  store.SetInt("TaskIndexRenovation" + suffix, taskIndex);
  const double target = currentTask ? currentTask->GetMaxValue().ToDouble() : 0;
  const float fraction =
      target != 0 ? static_cast<float>(currentTask->CurrentProgress().ToDouble() / target) : 0.f;
  store.SetFloat("TaskProgressRenovation" + suffix, fraction);
  store.Save();
}

}  // namespace game
