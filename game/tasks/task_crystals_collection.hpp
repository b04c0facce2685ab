#pragma once
// The crystal collection element: cycle n asks for n x 30 crystals; the cycle number is stored
// under "CounterTaskCrystals" and only grows. Claimed task rewards are crystal gains too.

#include "game/common/stored_keys.hpp"
#include "game/tasks/collection_task.hpp"

namespace game {

class TaskCrystalsCollection : public CollectionTask {
  LK_COMPONENT(TaskCrystalsCollection)
  LK_FIELDS(areaSlider, progressText, continueButton, buttonRewardText, crystalsRewardTask,
            conditionComponent, currentProgress, requiredAmount, reward, isCollectionCompleted,
            isContinuing, taskNumber)

 public:
  static constexpr std::string_view COUNT_KEY = keys::kCounterTaskCrystals;

  // Advances the cycle number and stores it.
  void IncrementCount();
  int TaskNumber() const { return taskNumber; }

 protected:
  eng::BigAmount CycleTarget() override;
  void OnTargetReached() override { IncrementCount(); }
  void Subscribe() override;
  // The banner's text as the game has always shown it.
  std::string BannerText() const override { return "Collect crustals"; }

 private:
  int taskNumber = 1;
};

}  // namespace game
