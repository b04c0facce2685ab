/*
 * Turns the stored mean income into a coin task's target and fills the record with it. The income
 * is read at set-up, so a later change of it does not move the target of a task already running.
 */
#include "game/tasks/coin_collection_task.hpp"

#include <fmt/format.h>

#include "game/common/stored_keys.hpp"
#include "game/economy/stored_amount.hpp"

namespace game {

eng::BigAmount CoinTaskIncomePerMinute() {
  constexpr const char* kUnknown = "100";
  const eng::BigAmount stored = ReadAmount(keys::kMeanIncomePerMinute, kUnknown);
  // A stored 250 gives a target of 150000; a stored 0 falls back to 100 and gives 60000.
  return stored > 0 ? stored : eng::BigAmount::Parse(kUnknown);
}

eng::BigAmount CoinCollectionTarget() {
  return CoinTaskIncomePerMinute() * CoinCollectionTask::kMinutesOfIncome;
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
