#pragma once
// The menu's dish names as the dish opening element needs them: the nine dishes by their stored
// names, and the name a player reads (underscores as spaces). The menu's own dish table takes
// this place once it exists.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 9> kDishNames = {
    "Kingfish_Steak", "Grilled_Octopus", "Nigiri_Sushi",      "Spicy_Fish_Soup", "Garlic_Shrimp",
    "Seafood_Stew",   "Hot_King_Prawns", "Salmon_Sushi_Roll", "Steamed_Mussels"};

inline bool IsDishName(std::string_view name) {
  return std::find(kDishNames.begin(), kDishNames.end(), name) != kDishNames.end();
}

inline std::string DishShownName(std::string_view name) {
  std::string shown(name);
  std::replace(shown.begin(), shown.end(), '_', ' ');
  return shown;
}

}  // namespace game
