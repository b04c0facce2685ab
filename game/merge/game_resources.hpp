#pragma once
// One item family as authored: its type, its place in the board's family list, the track's
// scroll position that shows it, and one picture per level.

#include <memory>
#include <string>
#include <vector>

#include "game/economy/item_type.hpp"

namespace game {

struct GameResources {
  ItemType itemType = ItemType::Table;
  int currentItemIndex = 0;
  float scrollPosition = 0;
  std::vector<std::string> items;  // sprite names; level n is shown by items[n]

  int levelCount() const { return static_cast<int>(items.size()); }
  std::string ToString() const;
};

// Families are shared, read-only content: every component that refers to one holds this.
using GameResourcesRef = std::shared_ptr<const GameResources>;

// How a reference to a family reads in an inspected field: its type name.
std::string FieldTextOf(const GameResourcesRef& family);

}  // namespace game
