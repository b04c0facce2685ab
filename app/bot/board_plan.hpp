#pragma once
// The bot's choice on the merge board, from what the board shows: merge the lowest equal pair
// first (two items are worth more as one), else drop on the track the item that raises its
// family's furniture the most.
//
// One drop is held back: the one that would lift the restaurant to the level from which the
// boxes stop coming, until the items on the board can take every counted family to the top level
// after it (each family's own item), or, with all of them there already, can still raise a family
// for each rise to come. Without that reserve the top level is out of reach for good: the last
// rises need items that no box brings any more. A full board with nothing else to do lets it
// through.

#include <optional>
#include <vector>

#include "game/economy/item_type.hpp"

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
  bool counted = false;  // its furniture raises the restaurant's level
};

struct BoardState {
  std::vector<BoardItem> items;
  std::vector<TrackLevel> track;
  int lastMergeLevel = 9;  // items of this level no longer merge
  int restaurantLevel = 0;
  int topLevel = 5;
  int boxesStopAt = 4;  // the restaurant level from which no box comes
  bool boardFull = false;
};

struct BoardMove {
  enum class Kind { Merge, Feed };
  Kind kind = Kind::Merge;
  int fromSlot = 0;
  int toSlot = 0;  // a merge's target slot
  game::ItemType family = game::ItemType::Table;
  int raise = 0;  // a feed's levels gained
};

std::optional<BoardMove> ChooseBoardMove(const BoardState& board);

}  // namespace app
