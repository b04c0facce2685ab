/*
 * These stateless functions turn levels, multipliers and cycle times into income and price
 * amounts. Factors are truncated to whole numbers before they multiply a BigAmount, so the order
 * of the steps decides the result.
 */
#include "game/ponds/stand_formulas.hpp"

#include <cmath>

namespace game::stand {

eng::BigAmount RoundedIncome(int level, float multiplUpdate, float rateX,
                             const eng::BigAmount& baseUpdate) {
  // Kept in single precision step by step, so that the truncation matches the authored tables.
  const float byLevel = static_cast<float>(level) * multiplUpdate;
  const float product = byLevel * rateX;
  // Level 3 with multiplUpdate 1.5 and rateX 1 gives 4.5, which pays 4 times baseUpdate.
  return eng::BigAmount::FromDouble(std::trunc(static_cast<double>(product))) * baseUpdate;
}

eng::BigAmount BonusProduct(const std::vector<BonusInventory>& bonuses, int n) {
  eng::BigAmount product = 1;
  // An n beyond the list stops at its end, and an n of 0 or less leaves the product at 1.
  for (int i = 0; i < n && i < static_cast<int>(bonuses.size()); ++i)
    product *= bonuses[static_cast<std::size_t>(i)].xBonusInventory;
  return product;
}

int CyclesPerMinute(float cycleSeconds) {
  const float perMinute = 60.0f / cycleSeconds;
  // Content keeps cycle times in (0, 60]; the clamp only keeps a broken value from overflowing.
  const double whole = std::trunc(static_cast<double>(perMinute));
  // Written as a negation so that NaN lands here too and returns 0. An ordinary 7 second cycle
  // gives 8.57 and ends as 8 below.
  if (!(whole < 1e9)) return whole > 0 ? 1000000000 : 0;
  if (whole < -1e9) return -1000000000;
  return static_cast<int>(whole);
}

eng::BigAmount IncomePerMinute(const eng::BigAmount& incomePerCycle, float cycleSeconds) {
  if (cycleSeconds == 0) return 3;
  return (eng::BigAmount(CyclesPerMinute(cycleSeconds)) * incomePerCycle).Abs();
}

double PriceFactor(const InventoryInfo& info, int level) {
  if (level < info.intervalLevelTwo()) return info.multiplPrice();
  if (level > info.intervalLevelThree()) return info.multiplPriceThree();
  // Both interval limits belong to this middle band.
  return info.multiplPriceTwo();
}

eng::BigAmount UpgradePrice(const InventoryInfo& info, const eng::BigAmount& basePrice, int level) {
  const double power = std::pow(PriceFactor(info, level), static_cast<double>(level));
  // Truncation follows the power: factor 1.5 at level 3 gives 3.375, so the price is 3 times
  // basePrice.
  return basePrice * eng::BigAmount::FromDouble(std::trunc(power));
}

}  // namespace game::stand
