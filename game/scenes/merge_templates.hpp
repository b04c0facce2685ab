#pragma once
// The merge board's object templates: "Prefabs/Item" (an item on a slot), "Prefabs/ItemDummy"
// (the carried copy) and "Prefabs/Spark" (one spark of the level star).

namespace eng {
class World;
}

namespace game {

inline constexpr const char* kItemTemplate = "Prefabs/Item";
inline constexpr const char* kItemDummyTemplate = "Prefabs/ItemDummy";
inline constexpr const char* kSparkTemplate = "Prefabs/Spark";

// World units of an item's picture on the board.
inline constexpr float kItemSize = 1.7f;
// Sorting orders on the board: slots, items, their badges (the level badge, the green arrow over
// it, the number on top: kArrowOrder to kArrowOrder + 2), the carried copy above everything.
inline constexpr int kSlotOrder = 0;
inline constexpr int kItemOrder = 10;
inline constexpr int kArrowOrder = 11;
inline constexpr int kCarriedOrder = 50;
// The carried copy is drawn over the scene's interface too (the track lies on the canvas), but
// under the popups.
inline constexpr int kCarriedCanvasOrder = 10;

void RegisterMergeTemplates(eng::World& world);

}  // namespace game
