#pragma once
// What one tip is worth: a tenth of the stands' mean income per minute ("INVENTORY_SUM_RPM"),
// recomputed from the stands just before it is read.

#include <optional>
#include <string_view>

#include "engine/data/big_amount.hpp"

namespace eng {
class Log;
class World;
}  // namespace eng

namespace game {

struct MeanIncomeTip {
  eng::BigAmount meanIncome;
  eng::BigAmount tip;  // meanIncome x 10 / 100, integer division, no minimum
};

// From the stored mean's text; a text that does not read as an amount logs the warning
// "Не удалось преобразовать значение INVENTORY_SUM_RPM: " and the text, and gives nothing.
std::optional<MeanIncomeTip> TipOfMeanIncomeText(std::string_view text, eng::Log& log);
// Recomputes the mean (PondPRMCalculator.CountingPondPRM) and reads it as above.
std::optional<MeanIncomeTip> TipOfMeanIncome(eng::World& world);

}  // namespace game
