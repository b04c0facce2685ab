/*
 * Turns stand records and product names into text, and text back into products, through one name
 * table.
 */
#include "game/ponds/inventory_info.hpp"

#include <array>

namespace game {
namespace {
// Kept in the order of the NameProduct values, because EnumName indexes by value and
// ParseNameProduct casts the index back: Crab sits at 4 both ways.
constexpr std::array<std::string_view, 6> kProductNames = {"Fish",   "Octopus", "Scallop",
                                                           "Shrimp", "Crab",    "Fishhuga"};
}

std::string BonusInventory::ToString() const {
  return "(x" + std::to_string(xBonusInventory) + ", " + std::to_string(crystalsBonus) +
         " crystals, " + std::to_string(counterStepBonus) + " upgrades)";
}

std::string InventoryInfo::ToString() const {
  return "InventoryInfo " + std::to_string(_id) + " (" + std::string(EnumName(nameProduct)) + ")";
}

std::string_view EnumName(InventoryInfo::NameProduct product) {
  // A negative value wraps to a huge index here, so the single upper bound check catches it too
  // and gives "?".
  const auto index = static_cast<std::size_t>(product);
  return index < kProductNames.size() ? kProductNames[index] : std::string_view("?");
}

bool ParseNameProduct(std::string_view text, InventoryInfo::NameProduct& out) {
  for (std::size_t i = 0; i < kProductNames.size(); ++i) {
    if (kProductNames[i] == text) {
      out = static_cast<InventoryInfo::NameProduct>(i);
      return true;
    }
  }
  return false;
}

}  // namespace game
