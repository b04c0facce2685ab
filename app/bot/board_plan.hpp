#pragma once
// The bot's choice on the merge board, from what the board shows: merge the lowest equal pair
// first (two items are worth more as one), else drop on the track the item that raises its
// family's furniture the most.

#include <optional>
#include <vector>

#include "game/merge/item_type.hpp"

namespace app {

struct BoardItem {
  int slot = 0;  // the board slot's number
  game::ItemType family = game::ItemType::Table;
  int level = 0;
};

struct TrackLevel {
  game::ItemType family = game::ItemType::Table;
  int level = 0;  // the level the track slot shows
  int lastLevel = 9;
};

struct BoardMove {
  enum class Kind { Merge, Feed };
  Kind kind = Kind::Merge;
  int fromSlot = 0;
  int toSlot = 0;  // a merge's target slot
  game::ItemType family = game::ItemType::Table;
  int raise = 0;  // a feed's levels gained
};

// `lastMergeLevel`: items of this level no longer merge.
std::optional<BoardMove> ChooseBoardMove(const std::vector<BoardItem>& items,
                                         const std::vector<TrackLevel>& track, int lastMergeLevel);

}  // namespace app
