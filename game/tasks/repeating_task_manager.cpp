/*
 * Runs one task record at a time: Start restores the stored position, Report adds progress and
 * saves, and a reached target leads through CompleteTask to ContinueTasks, which pays and sets up
 * the next record. `updateActivation` keeps reports out between completion and claim.
 * `currentProgressToSet` carries the starting progress into InitializeCurrentTask, so it must be
 * set before that call.
 */
#include "game/tasks/repeating_task_manager.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/reentry_guard.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/tasks/crystals_reward_task.hpp"

namespace game {
namespace {
// For the sliders only: a float rounds large amounts, so the comparisons and the shown numbers
// stay with BigAmount.
float AsFloat(const eng::BigAmount& amount) {
  return static_cast<float>(amount.ToDouble());
}
}  // namespace

void RepeatingTaskManager::Start() {
  MetagameEventManager::OnPurchaseFishingArea().AddListener(
      *this, [this](int pond) { UpdateCrystalReward(pond); });
  Load();
  InitializeCurrentTask();
  continueButton->gameObject().SetActive(false);
}

void RepeatingTaskManager::Load() {
  const eng::SettingsStore& store = world().store();
  taskIndex = store.GetInt(settings().indexKey, 0);
  // A stored progress that does not read as an amount starts the task from 0.
  eng::BigAmount stored = 0;
  if (!eng::BigAmount::TryParse(store.GetString(settings().progressKey, "0"), stored)) stored = 0;
  currentProgressToSet = stored;
}

void RepeatingTaskManager::InitializeCurrentTask() {
  // With an empty list `currentTask` stays null, which Report and Save both test for.
  if (taskList.empty()) return;
  // Also closes the loop: with 4 records, ContinueTasks raises index 3 to 4, and 4 becomes 0 here.
  if (taskIndex < 0 || taskIndex >= static_cast<int>(taskList.size())) taskIndex = 0;
  currentTask = taskList[static_cast<std::size_t>(taskIndex)];
  currentTask->InitializeTask(taskIndex + 1);
  currentTask->setCurrentProgress(currentProgressToSet);
  progressSlider->setMinValue(AsFloat(currentTask->minValue));
  progressSlider->setMaxValue(AsFloat(currentTask->GetMaxValue()));
  // Stored progress beyond the target starts over: with a maximum of 100, a stored 120 becomes 0,
  // while exactly 100 is kept.
  if (currentProgressToSet > currentTask->GetMaxValue()) {
    currentProgressToSet = 0;
    currentTask->setCurrentProgress(0);
  }
  progressSlider->setValue(AsFloat(currentTask->CurrentProgress()));
  ShowTask();
}

void RepeatingTaskManager::ShowTask() {
  taskText->setText(std::string(settings().title));
  progressText->setText(NumberFormatter::FormatBigNumber(currentTask->CurrentProgress()) + " / " +
                        NumberFormatter::FormatBigNumber(currentTask->TargetProgress()));
  ShowTaskIcon(*currentTask, taskImage.get());
}

void RepeatingTaskManager::Report(const eng::BigAmount& value, TaskType taskType) {
  // A report that arrives while `isUpdating` is set is dropped, not queued.
  if (isUpdating) return;
  const ReentryGuard updating(isUpdating);
  eng::Log& log = world().log();
  if (!currentTask) {
    if (settings().logsReports) log.Error("Current task is not initialized.");
    return;
  }
  if (!updateActivation) {
    if (settings().logsReports) log.Warning("Update is deactivated.");
    return;
  }
  // A report of another type adds no progress, yet the display and the store are still refreshed
  // below.
  if (taskType == currentTask->taskType && currentTask->UpdateProgress(value, true)) CompleteTask();
  // If CompleteTask claimed the reward at once, `currentTask` is already the next record, so these
  // lines show and save that one with its new index.
  progressSlider->setValue(AsFloat(currentTask->CurrentProgress()));
  ShowTask();
  Save();
}

void RepeatingTaskManager::Save() {
  eng::SettingsStore& store = world().store();
  store.SetInt(settings().indexKey, taskIndex);
  store.SetString(settings().progressKey,
                  currentTask ? currentTask->CurrentProgress().ToString() : std::string("0"));
  store.Save();
}

void RepeatingTaskManager::CompleteTask() {
  reward = RefreshReward(crystalsRewardTask, buttonRewardText);
  Save();
  continueButton->gameObject().SetActive(true);
  if (eng::GameObject* popup = TaskPopup()) popup->SetActive(false);
  updateActivation = false;
  if (popupBigTask && popupBigTask->activeInHierarchy()) {
    MetagameEventManager::SendMovePanelTask(std::string(settings().title));
    return;  // the reward waits for the player's tap
  }
  ContinueTasks();
}

void RepeatingTaskManager::ContinueTasks() {
  PayReward(reward);
  continueButton->gameObject().SetActive(false);
  if (eng::GameObject* popup = TaskPopup()) popup->SetActive(true);
  ++taskIndex;
  currentProgressToSet = 0;
  InitializeCurrentTask();
  updateActivation = true;
}

// Runs on every pond purchase, even while a reward waits, so the claim pays the amount computed
// last.
void RepeatingTaskManager::UpdateCrystalReward(int /*value*/) {
  reward = RefreshReward(crystalsRewardTask, buttonRewardText);
}

}  // namespace game
