/*
 * Leads the player through the renovation tasks of the open ponds, measuring progress by the
 * pond's stored level. InitializeTask filters the list, restores progress and picks the first
 * task, then completes it at once if the pond is already at the target. Later reports enter
 * through UpdateProgress; either way CompleteTask records the lake's level and closes
 * updateActivation until ContinueTasks pays and moves on. A set-up requested during that wait is
 * only noted and runs after the claim.
 */
#include "game/tasks/task_renovation_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/instance_face.hpp"
#include "game/common/single_instance.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/tasks/condition_component.hpp"
#include "game/tasks/crystals_reward_task.hpp"
#include "game/tasks/lake_renovation_task.hpp"

namespace game {
namespace {
int PondLevelOf(const eng::SettingsStore& store, int pondId) {
  // This is the pond's own level, under a different key from LakeLevel, which CompleteTask writes
  // and IsCompleted reads. A pond can therefore have reached a level whose task is not yet marked
  // done.
  return store.GetInt(keys::PondLevel(pondId), 0);
}
}  // namespace

TaskRenovationManager* TaskRenovationManager::Instance() {
  return InstanceOf<TaskRenovationManager>();
}

void TaskRenovationManager::Awake() {
  // Only the instance that wins the claim offers itself for renovation reports.
  if (ClaimSingleInstance(*this)) OfferFace<PondRenovationReport>(*this);
}

void TaskRenovationManager::Start() {
  MetagameEventManager::OnPurchaseFishingArea().AddListener(
      this, &TaskRenovationManager::StartInitializeTask);
  GlobalEventManager::OnGameStart().AddListener(this, &TaskRenovationManager::InitializeTask);
  // The set-up runs here and again on each of the two events, so it has to be repeatable: it
  // rebuilds the filtered list and starts from index 0.
  InitializeTask();
}

void TaskRenovationManager::StartInitializeTask(int /*value*/) {
  InitializeTask();
}

bool TaskRenovationManager::IsCompleted(const BaseTask& task) {
  const auto* renovation = dynamic_cast<const LakeRenovationTask*>(&task);
  // A record of another kind never counts as done, so this check does not remove it from the list.
  if (!renovation) return false;
  const eng::SettingsStore& store = eng::World::Current().store();
  // A higher recorded level also covers lower targets: with level 3 stored, the tasks for 2 and 3
  // are both done.
  return store.GetInt(keys::LakeLevel(renovation->pondId), 0) >= renovation->levelTarget;
}

void TaskRenovationManager::InitializeTask() {
  if (!updateActivation) {
    setUpAfterClaim = true;  // a reward waits: the tap sets the list up
    return;
  }
  FilterTasks();
  const eng::SettingsStore& store = world().store();
  // A fraction that does not read leaves the task with the progress of its own set-up.
  storedProgressRead =
      ReadStoredFraction(store, keys::TaskProgressRenovation(idInventorTask), currentProgressToSet);
  // The stored index ("TaskIndexRenovation" + pond) is written for the record; the list holds
  // no done task, so its first entry is the task to do.
  taskIndex = 0;
  SkipCompleted();
  SetCurrentTask();
  // Hidden before CompleteIfReached, which may show the button again for a task that is already
  // fulfilled.
  continueButton->gameObject().SetActive(false);
  CompleteIfReached();
}

void TaskRenovationManager::FilterTasks() {
  FilterOpenPondTasks(world().store(), world().log(), taskList, filteredTaskList, IsCompleted);
  if (filteredTaskList.empty()) {
    conditionComponent->WithdrawTask();
  } else {
    conditionComponent->OfferTask();
  }
}

void TaskRenovationManager::SkipCompleted() {
  // The bound is tested before the entry is read. If all the remaining tasks are done, the index
  // stops at the list size, which SetCurrentTask takes as the end.
  while (taskIndex < static_cast<int>(filteredTaskList.size()) &&
         IsCompleted(*filteredTaskList[static_cast<std::size_t>(taskIndex)]))
    ++taskIndex;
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
  const int pondLevel = PondLevelOf(world().store(), currentTask->pondId);
  const float target = static_cast<float>(currentTask->GetMaxValue().ToDouble());
  // The stored fraction restores the progress, which is the lake's level and never above it (a
  // fraction kept from another task must not show a finished bar).
  if (storedProgressRead) {
    // With a target of 4, a stored 0.75 restores 3; if the pond's level is only 2, the progress
    // becomes 2.
    const double restored = std::trunc(currentProgressToSet * target);
    currentTask->setCurrentProgress(
        std::min(eng::BigAmount::FromDouble(restored), eng::BigAmount(pondLevel)));
  }
  progressSlider->setMinValue(0);
  progressSlider->setMaxValue(target);
  progressSlider->setValue(static_cast<float>(currentTask->CurrentProgress().ToDouble()));
  // Save builds its keys from this id, so it must name the new task's pond before anything is
  // saved.
  idInventorTask = currentTask->pondId;
  ShowTask();
}

void TaskRenovationManager::CompleteIfReached() {
  // The index has to be checked as well as the pointer: when the list ends, currentTask still
  // holds the last task shown.
  if (!currentTask || !updateActivation || taskIndex >= static_cast<int>(filteredTaskList.size()))
    return;
  const int pondLevel = PondLevelOf(world().store(), currentTask->pondId);
  if (pondLevel < currentTask->GetMaxValue()) return;
  // Renovated before the task came up: no renovation will report it again.
  if (currentTask->UpdateProgress(pondLevel, true)) CompleteTask();
  progressSlider->setValue(static_cast<float>(currentTask->CurrentProgress().ToDouble()));
  ShowTask();
  Save();
}

// Needs a current task. The slider and reward icon stay hidden while progress is zero; a level of
// 2 with a target of 3 reads "1 / 2".
void TaskRenovationManager::ShowTask() {
  const bool showsProgress = !currentTask->CurrentProgress().IsZero();
  progressSlider->gameObject().SetActive(showsProgress);
  if (iconRewards) iconRewards->SetActive(showsProgress);
  taskText->setText(currentTask->GetTaskDescription());
  // Tiers are shown one lower than the stored levels.
  progressText->setText(fmt::format("{0} / {1}", currentTask->CurrentProgress() - 1,
                                    currentTask->TargetProgress() - 1));
  ShowTaskIcon(*currentTask, taskImage.get());
}

void TaskRenovationManager::EndAllTasks() {
  conditionComponent->WithdrawTask();
  taskText->setText("All lakes are renovated!");
  progressText->setText("");
  if (taskImage) taskImage->setEnabled(false);
  continueButton->gameObject().SetActive(false);
  world().log().Info("Все задачи завершены. Процесс остановлен.");
  if (popupBigTask) popupBigTask->SetActive(false);
}

void TaskRenovationManager::UpdateProgress(int value, TaskType taskType, int pondId) {
  if (!updateActivation || !currentTask) return;
  // Both kind and pond must match; any other report leaves the task, the panel and the store
  // untouched.
  if (taskType != currentTask->taskType || pondId != currentTask->pondId) return;
  if (currentTask->UpdateProgress(value, true)) CompleteTask();
  progressSlider->setValue(static_cast<float>(currentTask->CurrentProgress().ToDouble()));
  ShowTask();
  Save();
}

void TaskRenovationManager::CompleteTask() {
  // Settled before the button is shown, since the tap pays this stored amount.
  reward = RefreshReward(crystalsRewardTask, buttonRewardText);
  if (const auto* renovation = dynamic_cast<const LakeRenovationTask*>(currentTask.get())) {
    world().store().SetInt(keys::LakeLevel(renovation->pondId), renovation->levelTarget);
    world().log().Info(fmt::format("Озеро {0} обновлено до уровня {1}.", renovation->pondId,
                                   renovation->levelTarget));
  }
  // Also flushes the lake level set just above, which has no store save of its own.
  Save();
  continueButton->gameObject().SetActive(true);
  // Closed before the panel event goes out, so a set-up it might trigger is put off instead of
  // replacing the task that awaits its claim.
  updateActivation = false;
  if (popupBigTask && popupBigTask->activeInHierarchy())
    MetagameEventManager::SendMovePanelTask("Renovate Lakes");
}

void TaskRenovationManager::Save() {
  eng::SettingsStore& store = world().store();
  store.SetInt(keys::TaskIndexRenovation(idInventorTask), taskIndex);
  // Without a task, or with a zero maximum, the fraction saved is 0, which avoids dividing by
  // zero. Otherwise 2 of 4 is saved as 0.5, which SetCurrentTask turns back into 2.
  const double target = currentTask ? currentTask->GetMaxValue().ToDouble() : 0;
  const float fraction = target != 0
                             ? static_cast<float>(currentTask->CurrentProgress().ToDouble()) /
                                   static_cast<float>(target)
                             : 0.f;
  store.SetFloat(keys::TaskProgressRenovation(idInventorTask), fraction);
  store.Save();
}

void TaskRenovationManager::ContinueTasks() {
  PayReward(reward);
  continueButton->gameObject().SetActive(false);
  if (popupTaskRenovation) popupTaskRenovation->SetActive(true);
  ++taskIndex;
  // The filtered list is not rebuilt here, so entries covered by the level just recorded are still
  // in it and must be passed over.
  SkipCompleted();
  currentProgressToSet = 0;
  // Makes SetCurrentTask apply the zero above instead of keeping the progress from the task's own
  // set-up.
  storedProgressRead = true;
  SetCurrentTask();
  // Must come before the branch below, because InitializeTask and CompleteIfReached both return
  // early while this is false.
  updateActivation = true;
  if (setUpAfterClaim) {
    // Cleared first, since the set-up can complete another task and a request made during that new
    // wait must not be lost.
    setUpAfterClaim = false;
    InitializeTask();
  } else {
    // The next task may be fulfilled already: a pond at level 4 meets a target of 3 at once, and
    // the button returns for another claim.
    CompleteIfReached();
  }
}

}  // namespace game
