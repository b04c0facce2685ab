#pragma once
// TEMPORARY stand-in for the shop's tip amount (see README.txt in this folder).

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

std::optional<MeanIncomeTip> TipOfMeanIncomeText(std::string_view text, eng::Log& log);
std::optional<MeanIncomeTip> TipOfMeanIncome(eng::World& world);

}  // namespace game
