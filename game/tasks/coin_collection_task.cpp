#include "game/tasks/coin_collection_task.hpp"

#include <fmt/format.h>

#include "game/common/stored_keys.hpp"
#include "game/economy/stored_amount.hpp"

namespace game {

eng::BigAmount CoinCollectionTarget() {
  return ReadAmount(keys::kMeanIncomePerMinute, "100") * CoinCollectionTask::kMinutesOfIncome;
}

void CoinCollectionTask::InitializeTask(int /*taskNumber*/) {
  taskName = "Collect Coins";
  requiredAmount = CoinCollectionTarget();
  setCurrentProgress(0);
  setTargetProgress(requiredAmount);
  minValue = 0;
}

std::string CoinCollectionTask::GetTaskDescription() const {
  return fmt::format("Collect {0} coins", requiredAmount);
}

}  // namespace game
