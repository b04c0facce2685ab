#pragma once
// Settings keys of the ponds and stands. Pond keys are formed from the pond objects' names
// ("FishingAreaI_" + id), stand keys from the stand panel's object name and the id.

#include <string>
#include <string_view>

namespace game::pond_keys {

inline constexpr std::string_view kPondObjectPrefix = "FishingAreaI_";
// The name of the stand panel object as it is made from its template; it prefixes the stand's
// stored keys ("InventoryPanel1_N"), so it must never change.
inline constexpr std::string_view kStandPanelName = "InventoryPanel";
inline constexpr std::string_view kStandPanelTemplate = "Prefabs/InventoryPanel";

inline std::string PondObjectName(int id) {
  return std::string(kPondObjectPrefix) + std::to_string(id);
}
inline std::string PondOpen(int id) {
  return PondObjectName(id);
}
inline std::string PondLevel(int id) {
  return PondObjectName(id) + "_LEVEL";
}
inline std::string StandCounter(int id) {
  return "INVENTORY_" + std::to_string(id) + "_COUNTER";
}
inline std::string StandIncomePerMinute(int id) {
  return "INVENTORY_" + std::to_string(id) + "_RPM";
}
inline constexpr const char* kMeanIncomePerMinute = "INVENTORY_SUM_RPM";
inline constexpr const char* kOpenPondCount = "CAUNT_POND_ACTIVE";
inline constexpr const char* kGameStarted = "START_GAME";

}  // namespace game::pond_keys
