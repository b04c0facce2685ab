/*
 * Steps through an authored list of lake tasks one at a time, holding progress as a fraction from
 * 0 to 1. A matching report goes from UpdateProgressForLake to Report, which feeds the task, moves
 * the slider and saves. When the task says it is done, CompleteTask shows the continue button and
 * shuts out reports until ContinueTasks pays the reward and sets up the next index. A fishing area
 * purchase sets the current task up again from the store, so the stored fraction must keep pace
 * with the one in memory.
 */
#include "game/tasks/task_manager_lakes.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/reentry_guard.hpp"
#include "game/common/single_instance.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/tasks/condition_component.hpp"
#include "game/tasks/crystals_reward_task.hpp"

namespace game {
namespace {
// The whole part of `fraction` of the task's maximum.
eng::BigAmount PartOf(const BaseTask& task, float fraction) {
  // Truncated, not rounded: 0.25 of a maximum of 30 is 7.5 and gives 7.
  return eng::BigAmount::FromDouble(
      std::trunc(fraction * static_cast<float>(task.GetMaxValue().ToDouble())));
}
}  // namespace

TaskManagerLakes* TaskManagerLakes::Instance() {
  return InstanceOf<TaskManagerLakes>();
}

void TaskManagerLakes::Awake() {
  ClaimSingleInstance(*this);
}

void TaskManagerLakes::Start() {
  MetagameEventManager::OnPurchaseFishingArea().AddListener(this,
                                                            &TaskManagerLakes::StartInitialize);
  MetagameEventManager::OnPurchaseFishingArea().AddListener(this,
                                                            &TaskManagerLakes::UpdateCrystalReward);
  // Read before the set-up, which picks both the task and its progress key by this index.
  taskIndex = world().store().GetInt(keys::kTaskIndexLakes, 0);
  InitializeCurrentTask();
  continueButton->gameObject().SetActive(false);
}

void TaskManagerLakes::StartInitialize(int /*value*/) {
  InitializeCurrentTask();
}

void TaskManagerLakes::UpdateCrystalReward(int /*value*/) {
  reward = RefreshReward(crystalsRewardTask, buttonRewardText);
}

void TaskManagerLakes::InitializeCurrentTask() {
  // The index equals the list size once the last task has been claimed, so a finished list, like
  // an empty one, ends here before currentTask is touched.
  if (taskIndex >= static_cast<int>(taskList.size())) {
    world().log().Info("Все задачи выполнены. Задач больше нет.");
    EndAllTasks();
    return;
  }
  conditionComponent->OfferTask();
  currentTask = taskList[static_cast<std::size_t>(taskIndex)];
  // The task gets a number counted from 1: index 0 is passed as 1. This comes before PartOf, which
  // needs the task's maximum.
  currentTask->InitializeTask(taskIndex + 1);
  // A fraction that does not read leaves the task at the progress of its own set-up.
  if (!ReadStoredFraction(world().store(), keys::LakeTaskProgress(taskIndex), currentProgressToSet))
    currentProgressToSet = 0;
  currentProgressToSet = std::min(currentProgressToSet, 1.f);
  currentTask->setCurrentProgress(PartOf(*currentTask, currentProgressToSet));
  // The slider works in fractions, while the text in ShowTask gives the task's own amounts.
  progressSlider->setMinValue(0);
  progressSlider->setMaxValue(1);
  progressSlider->setValue(currentProgressToSet);
  ShowTask();
}

void TaskManagerLakes::ShowTask() {
  taskText->setText(currentTask->GetTaskDescription());
  progressText->setText(
      fmt::format("{0} / {1}", currentTask->CurrentProgress(), currentTask->TargetProgress()));
  ShowTaskIcon(*currentTask, taskImage.get());
}

void TaskManagerLakes::UpdateProgressForLake(int lakeId, TaskType taskType, float value) {
  if (currentTask && currentTask->taskType == taskType && currentTask->pondId == lakeId)
    Report(value, taskType);
}

void TaskManagerLakes::Report(float value, TaskType taskType) {
  // Reports are dropped while one is being handled, while a finished task waits for its tap, and
  // before any task is set up.
  if (isUpdating || !updateActivation || !currentTask) return;
  const ReentryGuard updating(isUpdating);
  if (taskType == currentTask->taskType &&
      currentTask->UpdateProgress(PartOf(*currentTask, value), true))
    CompleteTask();
  // The fraction is summed separately from the task's own progress and held within 0 and 1: 0.8
  // plus a report of 0.5 becomes 1. taskIndex has not moved yet, even after CompleteTask, so Save
  // files it under the task that was reported.
  currentProgressToSet = std::clamp(currentProgressToSet + value, 0.f, 1.f);
  progressSlider->setValue(currentProgressToSet);
  ShowTask();
  Save();
}

void TaskManagerLakes::CompleteTask() {
  if (isCompleting) return;
  const ReentryGuard completing(isCompleting);
  world().log().Info("Задача выполнена: " + currentTask->taskName);
  eng::SettingsStore& store = world().store();
  store.SetInt(keys::LakeTaskCompleted(taskIndex), 1);
  store.Save();
  // Refreshed before the button appears, because ContinueTasks pays the stored reward without
  // working it out again.
  UpdateCrystalReward(0);
  continueButton->gameObject().SetActive(true);
  if (popupTaskLakes) popupTaskLakes->SetActive(false);
  if (popupBigTask && popupBigTask->activeInHierarchy())
    MetagameEventManager::SendMovePanelTask("Unlock Lake " + std::to_string(currentTask->pondId));
  updateActivation = false;
}

void TaskManagerLakes::ContinueTasks() {
  // A nested call during the payout would pay the same reward twice and step over a task.
  if (isContinuing) return;
  const ReentryGuard continuing(isContinuing);
  PayReward(reward);
  continueButton->gameObject().SetActive(false);
  world().log().Info(fmt::format("Переход к следующей задаче: {0}", taskIndex));
  if (popupTaskLakes) popupTaskLakes->SetActive(true);
  ++taskIndex;
  if (taskIndex >= static_cast<int>(taskList.size())) {
    // Stored too, so that the next start finds the list done rather than its last task again.
    world().store().SetInt(keys::kTaskIndexLakes, taskIndex);
    world().store().Save();
    EndAllTasks();
    return;
  }
  currentProgressToSet = 0;
  progressSlider->setValue(0);
  // Writes the zero under the new index before InitializeCurrentTask reads that key back;
  // otherwise an old fraction stored there would become the new task's progress.
  Save();
  InitializeCurrentTask();
  updateActivation = true;
}

// Uses no current task, since a start with a finished list comes here before one is picked.
void TaskManagerLakes::EndAllTasks() {
  conditionComponent->WithdrawTask();
  progressSlider->gameObject().SetActive(false);
  taskText->setText("All lakes are unlocked!");
  progressText->setText("");
  if (taskImage) taskImage->setEnabled(false);
  continueButton->gameObject().SetActive(false);
  if (popupTaskLakes) popupTaskLakes->SetActive(false);
  if (popupBigTask) popupBigTask->SetActive(false);
  world().log().Info("Все задачи завершены. Процесс остановлен.");
}

void TaskManagerLakes::Save() {
  eng::SettingsStore& store = world().store();
  store.SetInt(keys::kTaskIndexLakes, taskIndex);
  store.SetFloat(keys::LakeTaskProgress(taskIndex), currentProgressToSet);
  store.Save();
}

}  // namespace game
