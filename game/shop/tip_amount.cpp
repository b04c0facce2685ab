/*
 * Derives a tip from the stored mean income in two steps: TipOfMeanIncome refreshes the stored
 * text, and TipOfMeanIncomeText parses it and takes the share.
 */
#include "game/shop/tip_amount.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/ponds/pond_prm_calculator.hpp"

namespace game {

std::optional<MeanIncomeTip> TipOfMeanIncomeText(std::string_view text, eng::Log& log) {
  MeanIncomeTip result;
  if (!eng::BigAmount::TryParse(text, result.meanIncome)) {
    log.Warning("Не удалось преобразовать значение INVENTORY_SUM_RPM: " + std::string(text));
    return std::nullopt;
  }
  // Multiplying first keeps precision in integer division: 57 gives 570 / 100 = 5, while a mean of
  // 9 gives 0.
  result.tip = result.meanIncome * eng::BigAmount(10) / eng::BigAmount(100);
  return result;
}

std::optional<MeanIncomeTip> TipOfMeanIncome(eng::World& world) {
  // Must precede the read below, which would otherwise return the mean of an earlier computation.
  PondPRMCalculator::CountingPondPRM();
  return TipOfMeanIncomeText(world.store().GetString(keys::kMeanIncomePerMinute), world.log());
}

}  // namespace game
