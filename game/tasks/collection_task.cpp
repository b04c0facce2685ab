/*
 * Counts gained coins towards a target and starts the next cycle as soon as one is full. Reaching
 * the target shows the continue button, works out the reward and resets the count; pressing the
 * button pays the reward and hides the task. The claimed_ flag carries that claim over to the next
 * activation, which then begins a fresh cycle.
 */
#include "game/tasks/collection_task.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/tasks/condition_component.hpp"
#include "game/tasks/crystals_reward_task.hpp"

namespace game {

void CollectionTask::OnEnable() {
  // The first activation comes before Start; Start sets the cycle up then.
  if (!started() || !claimed_) return;
  claimed_ = false;
  SetUpCycle();
}

void CollectionTask::Start() {
  Subscribe();
  SetUpCycle();
}

void CollectionTask::SetUpCycle() {
  isCollectionCompleted = false;
  requiredAmount = CycleTarget();
  areaSlider->setMinValue(0);
  areaSlider->setMaxValue(static_cast<float>(requiredAmount.ToDouble()));
  currentProgress = 0;
  areaSlider->setValue(0);
  ShowProgress();
  conditionComponent->OfferTask();
}

void CollectionTask::ShowProgress() {
  progressText->setText(NumberFormatter::FormatBigNumber(currentProgress) + " / " +
                        NumberFormatter::FormatBigNumber(requiredAmount));
}

void CollectionTask::UpdateProgressCoinCollection(eng::BigAmount gained) {
  // Coins gained while the task is hidden do not count.
  if (isCollectionCompleted || !gameObject().activeInHierarchy()) return;
  currentProgress += gained;
  if (currentProgress >= requiredAmount) {
    // The surplus is dropped: the next cycle starts from 0.
    currentProgress = requiredAmount;
    isCollectionCompleted = true;
    OnTargetReached();
    world().log().Info("Сбор монет завершен! Требуемая сумма собрана.");
    CompleteTask();
  }
  // After a completed cycle this shows the new one: at 590 of 600 a gain of 50 is cut to 600,
  // CompleteTask resets the count, and the slider reads 0.
  areaSlider->setValue(static_cast<float>(currentProgress.ToDouble()));
  ShowProgress();
}

void CollectionTask::CompleteTask() {
  continueButton->gameObject().SetActive(true);
  if (gameObject().activeInHierarchy()) MetagameEventManager::SendMovePanelTask(BannerText());
  reward = RefreshReward(crystalsRewardTask, buttonRewardText);
  SetUpCycle();  // counting goes on while the reward waits
}

void CollectionTask::ContinueTasks() {
  // Ignores further presses while a payout is under way.
  if (isContinuing) return;
  claimed_ = true;
  PayRewardAndHide(reward, isContinuing, gameObject(), continueButton->gameObject());
}

}  // namespace game
