#pragma once
// What lies on a board slot: family and level. Equal items merge.

#include <string>

#include "game/economy/item_type.hpp"

namespace game {

struct ItemData {
  ItemType itemType = ItemType::Table;
  int itemIndex = 0;  // the level

  ItemData() = default;
  ItemData(ItemType type, int index) : itemType(type), itemIndex(index) {}
  bool operator==(const ItemData&) const = default;
  auto operator<=>(const ItemData&) const = default;
  std::string ToString() const {
    return std::string(EnumName(itemType)) + " " + std::to_string(itemIndex);
  }
};

}  // namespace game
