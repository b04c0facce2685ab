#pragma once
// Whether a slot holds an item, and whether it belongs to the board or to the upgrade track.

#include <string_view>

namespace game {

enum class SlotState { Empty = 0, Full = 1 };
enum class SlotPosition { Standard = 0, Scroll = 1 };

constexpr std::string_view EnumName(SlotState state) {
  return state == SlotState::Empty ? "Empty" : "Full";
}
constexpr std::string_view EnumName(SlotPosition position) {
  return position == SlotPosition::Standard ? "Standard" : "Scroll";
}

}  // namespace game
