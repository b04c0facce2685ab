#pragma once
// The coin collection element: each cycle asks for ten hours of the stands' mean income per
// minute (600 x "INVENTORY_SUM_RPM", read when the cycle is set up).

#include "game/tasks/collection_task.hpp"

namespace game {

class TaskCoinCollection : public CollectionTask {
  LK_COMPONENT(TaskCoinCollection)
  LK_FIELDS(areaSlider, progressText, continueButton, buttonRewardText, crystalsRewardTask,
            conditionComponent, coinRPM, currentProgress, requiredAmount, reward,
            isCollectionCompleted, isContinuing)

 public:
  const eng::BigAmount& CoinRPM() const { return coinRPM; }

 protected:
  eng::BigAmount CycleTarget() override;
  void Subscribe() override;
  std::string BannerText() const override { return "Collect coins"; }

 private:
  eng::BigAmount coinRPM;
};

}  // namespace game
