/*
 * Gives pond records a short text form and NameAreal values their names; the name table must
 * follow the enum's numeric order, and a value outside it reads "?".
 */
#include "game/ponds/fishing_area_info.hpp"

#include <array>

namespace game {

std::string FishingAreaInfo::ToString() const {
  return "FishingAreaInfo " + std::to_string(_id);
}

std::string_view EnumName(FishingAreaInfo::NameAreal name) {
  static constexpr std::array<std::string_view, 6> kNames = {"Fish",   "Octopus", "Scallop",
                                                             "Shrimp", "Crab",    "Fishhuga"};
  const auto index = static_cast<std::size_t>(name);
  return index < kNames.size() ? kNames[index] : std::string_view("?");
}

}  // namespace game
