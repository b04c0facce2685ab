/*
 * Feeds coin gains into the collection cycle and sizes each cycle by the income at its start.
 */
#include "game/tasks/task_coin_collection.hpp"

#include "game/economy/global_event_manager.hpp"
#include "game/tasks/coin_collection_task.hpp"

namespace game {

void TaskCoinCollection::Subscribe() {
  GlobalEventManager::OnCoinCollectionTask().AddListener(
      *this, [this](eng::BigAmount gained) { UpdateProgressCoinCollection(gained); });
}

eng::BigAmount TaskCoinCollection::CycleTarget() {
  // An income of 50 a minute gives a target of 50 x 600 = 30000 coins.
  coinRPM = CoinTaskIncomePerMinute();
  return coinRPM * CoinCollectionTask::kMinutesOfIncome;
}

}  // namespace game
