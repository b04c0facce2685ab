/*
 * Converts dish and pond names between enumerators and text through two tables indexed by
 * enumerator value. The same dish text gives the name shown in the menu and, with the id, the key
 * of the bought flag, so changing a table entry also changes where a purchase is looked up.
 */
#include "game/restaurant/food_info.hpp"

#include <algorithm>
#include <array>

#include "game/common/stored_keys.hpp"

namespace game {
namespace {

constexpr std::array<std::string_view, FoodInfo::kNameArealCount> kArealNames = {
    "Fish", "Octopus", "Scallop", "Shrimp", "Crab", "Fishhuga"};
// The order must follow the enumerators, since positions are cast to and from them. An entry left
// out would still compile and leave an empty name at the end.
constexpr std::array<std::string_view, FoodInfo::kNameFoodCount> kFoodNames = {
    "Kingfish_Steak", "Grilled_Octopus", "Nigiri_Sushi",      "Spicy_Fish_Soup", "Garlic_Shrimp",
    "Seafood_Stew",   "Hot_King_Prawns", "Salmon_Sushi_Roll", "Steamed_Mussels"};

// The match is exact, case included: "Crab" gives 4, "crab" gives nullopt.
template <class E, std::size_t N>
std::optional<E> FromText(const std::array<std::string_view, N>& names, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<E>(i);
  return std::nullopt;
}

// The range is tested before the cast to an unsigned index, so -1 or N gives "Unknown" instead of
// a read outside the table.
template <std::size_t N>
std::string_view NameAt(const std::array<std::string_view, N>& names, int value) {
  return value >= 0 && value < static_cast<int>(N) ? names[static_cast<std::size_t>(value)]
                                                   : std::string_view("Unknown");
}

}  // namespace

std::string FoodInfo::ToString() const {
  return "FoodInfo " + std::to_string(_id) + " " + std::string(EnumName(_foodName));
}

std::string_view EnumName(FoodInfo::NameAreal name) {
  return NameAt(kArealNames, static_cast<int>(name));
}

std::string_view EnumName(FoodInfo::NameFood name) {
  return NameAt(kFoodNames, static_cast<int>(name));
}

std::optional<FoodInfo::NameAreal> NameArealFromText(std::string_view text) {
  return FromText<FoodInfo::NameAreal>(kArealNames, text);
}

std::optional<FoodInfo::NameFood> NameFoodFromText(std::string_view text) {
  return FromText<FoodInfo::NameFood>(kFoodNames, text);
}

std::string ShownFoodName(FoodInfo::NameFood name) {
  std::string shown(EnumName(name));
  std::replace(shown.begin(), shown.end(), '_', ' ');
  return shown;
}

// The id is part of the key, so two records with the same dish name can keep separate flags.
std::string DishKey(const FoodInfo& info) {
  return keys::DishStatus(EnumName(info._foodName), info.id());
}

std::string FieldTextOf(const FoodInfoRef& info) {
  return info ? info->ToString() : std::string();
}

}  // namespace game
