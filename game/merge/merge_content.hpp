#pragma once
// The merge board's authored content: the item families (content/merge/item_families.json),
// the board's grid (board.json) and the restaurant's highest level (restaurant_level.json).
// Read and checked once per world; a rule it breaks stops the start with a ContentError naming
// the file, the record and the field.

#include <vector>

#include "game/merge/game_resources.hpp"

namespace eng {
class World;
}

namespace game {

struct MergeContent {
  std::vector<GameResourcesRef> families;  // indexed by family position
  int boardColumns = 0;
  int boardRows = 0;
  int maxLevelRestaurant = 0;

  int slotCount() const { return boardColumns * boardRows; }
};

// The board keeps its tutorial slot and needs room for a box's six items.
inline constexpr int kTutorialSlot = 7;
inline constexpr int kMinimumSlots = 8;
// What the portrait screen holds: five slots across, four rows between the level bar and the
// box.
inline constexpr int kMaxBoardColumns = 5;
inline constexpr int kMaxBoardRows = 4;
// Levels of an item family: each is a picture, and a level number the player can follow.
inline constexpr int kMaxItemLevels = 50;

// Reads and checks the files of the world's content folder (throws ContentError).
MergeContent ReadMergeContent(const eng::World& world);
// The world's content, read on first use and kept for the world's life.
const MergeContent& LoadMergeContent(eng::World& world);

}  // namespace game
