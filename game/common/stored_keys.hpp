#pragma once
// Every key of the save, in one place. Each name and each family below is stored format: a save
// written by any earlier version holds exactly these texts, so none of them may ever be renamed.
// A family is a function that forms the key from its number or name.

#include <string>
#include <string_view>

namespace game::keys {

// --- currencies and first-run defaults ---
inline constexpr std::string_view kGameStarted = "START_GAME";  // 1 once pond 1's stand is bought
inline constexpr std::string_view kCoins = "COIN";              // amount text
inline constexpr std::string_view kCrystals = "CRYSTAL";        // amount text
inline constexpr std::string_view kOpenPondCount = "CAUNT_POND_ACTIVE";
inline constexpr std::string_view kRestaurantOpen = "RESTAURANT_OPEN";         // 0/1
inline constexpr std::string_view kRestaurantLevel = "RESTAURANT_LEVEL";       // int
inline constexpr std::string_view kMeanIncomePerMinute = "INVENTORY_SUM_RPM";  // amount text

// --- time away and the tutorial ---
inline constexpr std::string_view kLastExitTime = "LastExitTime";  // universal time text
inline constexpr std::string_view kRewardGiven = "RewardGiven";    // 0/1
inline constexpr std::string_view kTutorialStep = "TutorialStep";  // int

// --- merge board ---
inline constexpr std::string_view kGenerationIndex = "generationIndex";
inline constexpr std::string_view kTimerValueMerge = "TimerValueMerge";  // float seconds left
inline constexpr std::string_view kTimerStateMerge = "TimerStateMerge";  // 0/1 running
inline constexpr std::string_view kLastTimeMerge = "LastTimeMerge";      // local time text
inline constexpr std::string_view kBoxStockMerge = "CaunterBoxMerge";    // int boxes in stock

// "Slot_7": also the board slot object's name.
inline std::string SlotName(int slot) {
  return "Slot_" + std::to_string(slot);
}
inline std::string SlotItemId(int slot) {
  return SlotName(slot) + "_itemId";
}
inline std::string SlotItemIndex(int slot) {
  return SlotName(slot) + "_itemIndex";
}
inline std::string SlotItemType(int slot) {
  return SlotName(slot) + "_itemType";
}
// familyName is an item family's member name: "Table" -> "Table_RESTAURANT_LEVEL".
inline std::string FamilyRestaurantLevel(std::string_view familyName) {
  return std::string(familyName) + "_RESTAURANT_LEVEL";
}

// --- ponds and stands ---
inline constexpr std::string_view kPondObjectPrefix = "FishingAreaI_";

// "FishingAreaI_3": also the pond object's name, which other keys are formed from.
inline std::string PondOpen(int id) {
  return std::string(kPondObjectPrefix) + std::to_string(id);
}
// pondName is the pond object's name ("FishingAreaI_3").
inline std::string PondLevel(std::string_view pondName) {
  return std::string(pondName) + "_LEVEL";
}
inline std::string PondLevel(int id) {
  return PondLevel(PondOpen(id));
}
inline std::string StandCounter(int id) {
  return "INVENTORY_" + std::to_string(id) + "_COUNTER";
}
inline std::string StandIncomePerMinute(int id) {
  return "INVENTORY_" + std::to_string(id) + "_RPM";
}
// A stand's own keys start with its panel object's name and its id ("InventoryPanel1"), then
// one of these endings. The panel is named so by its template.
inline constexpr std::string_view kStandPanelName = "InventoryPanel";
inline constexpr std::string_view kStandLevelSuffix = "_LEVEL";
inline constexpr std::string_view kStandNSuffix = "_N";
inline constexpr std::string_view kStandStarSuffix = "_STAR";
inline constexpr std::string_view kStandStarColorSuffix = "_STAR_COLOR";
inline constexpr std::string_view kStandPriceSuffix = "_PRICE";
inline constexpr std::string_view kStandSliderSuffix = "_SLIDER_VALUE";
inline std::string StandKey(std::string_view standPrefix, std::string_view suffix) {
  return std::string(standPrefix) + std::string(suffix);
}
// "FishRenovation_3": a pond's fish level, stored under its fish entry object's name.
inline std::string FishLevel(int id) {
  return "FishRenovation_" + std::to_string(id);
}

// --- pond shop ---
inline constexpr std::string_view kShopTips = "TIPS_POSITIONS_DATA";  // JSON record list
inline constexpr std::string_view kShopCustomers = "CUSTOMERS_DATA";  // JSON record list

// --- restaurant ---
inline constexpr std::string_view kOpenRestaurantProgress = "OpenRestaurantProgress";  // amount
inline constexpr std::string_view kRestaurantTips = "SavedTipsRESTAURANT";  // JSON record list
inline constexpr std::string_view kRestaurantVisitors = "VISITORS_DATA";    // JSON record list
inline constexpr std::string_view kRestaurantIncomePerMinute = "RESTAURANT_SUM_RPM";  // amount
inline constexpr std::string_view kRestTimerValue = "REST_TIMER_VALUE";               // float
inline constexpr std::string_view kRestTimerRunning = "REST_IS_TIMER_RUNNING";        // 0/1
inline constexpr std::string_view kRestLastSaveTime = "REST_LAST_SAVE_TIME";          // local time

// A dish's bought flag: its food name, its id, "_status" ("Kingfish_Steak1_status").
inline std::string DishStatus(std::string_view foodName, int id) {
  return std::string(foodName) + std::to_string(id) + "_status";
}

// --- tasks ---
inline constexpr std::string_view kCounterTaskCrystals = "CounterTaskCrystals";
inline constexpr std::string_view kTaskIndexCrystals = "TaskIndexCrystals";
inline constexpr std::string_view kTaskProgressCrystals = "TaskProgressCrystals";  // amount
inline constexpr std::string_view kTaskIndexUpgrades = "TaskIndexUpgrades";
inline std::string TaskProgress(int pondId) {  // amount text
  return "TaskProgress_" + std::to_string(pondId);
}
// The target drawn for a pond's upgrade task, kept while the task is on the panel.
inline std::string TaskTarget(int pondId) {  // amount text
  return "TaskTarget_" + std::to_string(pondId);
}
inline std::string TaskIndexRenovation(int n) {
  return "TaskIndexRenovation" + std::to_string(n);
}
inline std::string TaskProgressRenovation(int n) {  // float
  return "TaskProgressRenovation" + std::to_string(n);
}
inline std::string LakeLevel(int n) {
  return "Lake_" + std::to_string(n) + "_Level";
}
inline constexpr std::string_view kTaskIndexCoin = "TaskIndexCoin";
inline constexpr std::string_view kTaskProgressCoin = "TaskProgressCoin";  // amount text
inline constexpr std::string_view kTaskIndexLakes = "TaskIndexLakes";
inline std::string LakeTaskProgress(int n) {  // float
  return "LakeTask_" + std::to_string(n) + "_Progress";
}
inline std::string LakeTaskCompleted(int n) {
  return "LakeTask_" + std::to_string(n) + "_Completed";
}

// --- keys of this game's own, beside the ones above (same rule: never renamed) ---
// An offline offer still on the screen when the game was left, as amount text: the next start
// offers it again and adds only the new time away.
inline constexpr std::string_view kOfflineOpenOffer = "OFFLINE_OPEN_OFFER";
// When the player left the pond scene for the other one, as universal time text: the return pays
// the automated ponds' income for the time played there. Moved on by the stretches the game lay
// paused or closed meanwhile, which the offline earnings pay.
inline constexpr std::string_view kPondSceneLeftTime = "POND_SCENE_LEFT_TIME";
// The pond camera's height when the player left the pond scene, float world units: the scene
// opens there again.
inline constexpr std::string_view kPondCameraY = "POND_CAMERA_Y";

}  // namespace game::keys
