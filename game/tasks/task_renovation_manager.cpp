#include "game/tasks/task_renovation_manager.hpp"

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
  // Only the plain records exist so far; the lake renovation kind, which can be
  // completed, comes with the tasks.
  FilterTasks();
  // The keys are those of the pond of the task current so far.
  LoadIndex(keys::TaskIndexRenovation(idInventorTask_));
  currentProgressToSet_ =
      world().store().GetFloat(keys::TaskProgressRenovation(idInventorTask_), 0);
  if (SelectCurrentTask(/*wrap=*/false) == Selection::Selected) {
    const float target = static_cast<float>(currentTask_->GetMaxValue().ToDouble());
    currentTask_->setCurrentProgress(
        eng::BigAmount::FromDouble(std::trunc(currentProgressToSet_ * target)));
  } else {
    EndAllTasks();
  }
  HideContinueButton();
}

void TaskRenovationManager::EndAllTasks() {
  if (taskText) taskText->setText("All lakes are renovated!");
  if (progressText) progressText->setText("");
  if (taskImage) taskImage->setEnabled(false);
  HideContinueButton();
  world().log().Info("Все задачи завершены. Процесс остановлен.");
  if (popupBigTask) popupBigTask->SetActive(false);
}

void TaskRenovationManager::UpdateProgress(int value, TaskType taskType, int pondId) {
  if (!updateActivation_ || !currentTask_) return;
  if (taskType != currentTask_->taskType || pondId != currentTask_->pondId) return;
  currentTask_->UpdateProgress(value, true);
  Save();
}

void TaskRenovationManager::Save() {
  eng::SettingsStore& store = world().store();
  StoreIndex(keys::TaskIndexRenovation(idInventorTask_));
  const double target = currentTask_ ? currentTask_->GetMaxValue().ToDouble() : 0;
  const float fraction =
      target != 0 ? static_cast<float>(currentTask_->CurrentProgress().ToDouble() / target) : 0.f;
  store.SetFloat(keys::TaskProgressRenovation(idInventorTask_), fraction);
  store.Save();
}

}  // namespace game
