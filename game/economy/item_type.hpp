#pragma once
// The item families of the merge board, which are also the restaurant's furniture.

#include <array>
#include <optional>
#include <string_view>

namespace game {

enum class ItemType {
  Table = 0,
  Refrigerator = 1,
  Fire = 2,
  Sideboard = 3,
  Extractor = 4,
  Water = 5,
  Door = 6,
  Flowerpot = 7
};

inline constexpr int kItemTypeCount = 8;

inline constexpr std::array<std::string_view, kItemTypeCount> kItemTypeNames = {
    "Table", "Refrigerator", "Fire", "Sideboard", "Extractor", "Water", "Door", "Flowerpot"};

// The member name, which also forms stored keys ("Table_RESTAURANT_LEVEL").
constexpr std::string_view EnumName(ItemType type) {
  const auto i = static_cast<std::size_t>(type);
  return i < kItemTypeNames.size() ? kItemTypeNames[i] : std::string_view("Unknown");
}

constexpr std::optional<ItemType> ItemTypeFromValue(int value) {
  if (value < 0 || value >= kItemTypeCount) return std::nullopt;
  return static_cast<ItemType>(value);
}

}  // namespace game
