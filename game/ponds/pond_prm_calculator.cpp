/*
 * Averages the stands' stored incomes per minute and stores the mean, leaving out values that do
 * not read as amounts.
 */
#include "game/ponds/pond_prm_calculator.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/data/big_amount.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/stored_amount.hpp"
#include "game/ponds/pond_content.hpp"

namespace game {

void PondPRMCalculator::CountingPondPRM() {
  eng::World& world = eng::World::Current();
  eng::BigAmount sum;
  int counted = 0;
  for (int id = 1; id <= kPondCount; ++id) {
    const std::string key = keys::StandIncomePerMinute(id);
    // A missing key still counts, as 0: incomes of 600 and 300 with four keys missing give 900 / 6
    // = 150.
    const std::string text = world.store().GetString(key, "0");
    eng::BigAmount value;
    if (!eng::BigAmount::TryParse(text, value)) {
      world.log().Warning("Invalid value for key " + key + ": " + text);
      continue;
    }
    sum += value;
    ++counted;
  }
  WriteAmountAndSave(keys::kMeanIncomePerMinute, counted > 0 ? sum / eng::BigAmount(counted) : 0);
}

}  // namespace game
