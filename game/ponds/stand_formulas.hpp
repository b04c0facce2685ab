#pragma once
// The stand's numbers, shared by the stand, the renovation list and the curve simulation so that
// all of them compute exactly the same amounts.

#include <vector>

#include "engine/data/big_amount.hpp"
#include "game/ponds/inventory_info.hpp"

namespace game::stand {

// trunc(level x multiplUpdate x rateX), each product in single precision, times the base income.
eng::BigAmount RoundedIncome(int level, float multiplUpdate, float rateX,
                             const eng::BigAmount& baseUpdate);
// Product of the multipliers of bonus entries 0 to n-1 (n must lie in 1 .. entries).
eng::BigAmount BonusProduct(const std::vector<BonusInventory>& bonuses, int n);
// trunc(60 / cycle time) in single precision, times |income|; 3 when the cycle time is 0.
eng::BigAmount IncomePerMinute(const eng::BigAmount& incomePerCycle, float cycleSeconds);
// trunc(60 / cycle time) in single precision.
int CyclesPerMinute(float cycleSeconds);
// The price factor of the band that `level` falls in.
double PriceFactor(const InventoryInfo& info, int level);
// basePrice x trunc(factor ^ level), the factor chosen by `level`.
eng::BigAmount UpgradePrice(const InventoryInfo& info, const eng::BigAmount& basePrice, int level);

}  // namespace game::stand
