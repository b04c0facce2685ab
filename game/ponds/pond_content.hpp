#pragma once
// The stand and pond records of the six ponds, read from content/ponds/*.json and checked when
// the game starts. Both tables are indexed by pond id: entry 0 is empty, entries 1 to 6 hold
// the records.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.hpp"
#include "game/ponds/fishing_area_info.hpp"
#include "game/ponds/inventory_info.hpp"

namespace eng {
class World;
}

namespace game {

inline constexpr int kPondCount = 6;
inline constexpr int kFishLevelMax = 10;  // fish levels run from 1 to 10

using InventoryInfoRef = std::shared_ptr<const InventoryInfo>;
using FishingAreaInfoRef = std::shared_ptr<const FishingAreaInfo>;

// Their text in inspected fields.
std::string FieldTextOf(const InventoryInfoRef& info);
std::string FieldTextOf(const FishingAreaInfoRef& info);

inline constexpr const char* kInventoryContentFile = "ponds/inventory.json";
inline constexpr const char* kFishingAreaContentFile = "ponds/fishing_areas.json";

struct PondContent {
  std::vector<InventoryInfoRef> inventoryInfo;      // indexed by pond id; [0] empty
  std::vector<FishingAreaInfoRef> fishingAreaInfo;  // indexed by pond id; [0] empty
  bool loaded = false;

  const InventoryInfo& Inventory(int id) const;  // throws std::out_of_range for a bad id
  const FishingAreaInfo& FishingArea(int id) const;
};

// Reads and checks both files of the world's content folder and keeps the result in the world;
// throws ContentError naming the file, the record and the field.
const PondContent& LoadPondContent(eng::World& world);
// The content of the world, loaded on first use.
const PondContent& PondContentOf(eng::World& world);
// Puts content made elsewhere (tests, tools) into the world.
void SetPondContent(eng::World& world, PondContent content);

// The checks themselves, on parsed JSON. `file` names the file in the messages; `artDir`, when
// not empty, is where every named sprite must exist as an SVG.
std::vector<InventoryInfoRef> ReadInventoryInfos(const eng::Json& json, std::string_view file,
                                                 std::string_view artDir);
std::vector<FishingAreaInfoRef> ReadFishingAreaInfos(const eng::Json& json, std::string_view file,
                                                     std::string_view artDir);

}  // namespace game
