// The bot's move on the merge board: merges before feeds, the feed that raises the most, and the
// reserve that keeps the top restaurant level in reach once the boxes stop coming.

#include "app/bot/board_plan.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using app::BoardItem;
using app::BoardMove;
using app::BoardState;
using app::TrackLevel;
using game::ItemType;

// Board pushes each of these with the counted flag set. Table is missing because Board adds its
// entry separately with the flag off; listing it here too would put two Table entries on the
// track, and an override would change both.
constexpr ItemType kCounted[] = {ItemType::Refrigerator, ItemType::Fire,  ItemType::Sideboard,
                                 ItemType::Extractor,    ItemType::Water, ItemType::Door};

// Every counted family at `level`, the table (not counted) at `table`; then the overrides.
BoardState Board(int level, int table, std::vector<BoardItem> items, int restaurantLevel,
                 std::vector<std::pair<ItemType, int>> levels = {}) {
  // boardFull is not set here: the loop in the test sets it for each case before it asks for a
  // move.
  BoardState b;
  b.items = std::move(items);
  b.track.push_back({ItemType::Table, table, 9, false});
  for (ItemType family : kCounted) b.track.push_back({family, level, 9, true});
  // The overrides run after all the pushes, so they win over `level` and `table`. With level 5,
  // table 1 and {fire, 3}, fire ends at 3, the other five counted families stay at 5 and the table
  // at 1.
  for (const auto& [family, at] : levels)
    for (TrackLevel& t : b.track)
      if (t.family == family) t.level = at;
  b.restaurantLevel = restaurantLevel;
  return b;
}

// A move becomes one string, so a single comparison covers its kind and numbers and a failure
// prints both moves readably. A merge shows both slots, a feed only the source slot and the raise:
// "feed 1 +4".
std::string Describe(const std::optional<BoardMove>& m) {
  if (!m) return "none";
  if (m->kind == BoardMove::Kind::Merge)
    return "merge " + std::to_string(m->fromSlot) + "->" + std::to_string(m->toSlot);
  return "feed " + std::to_string(m->fromSlot) + " +" + std::to_string(m->raise);
}

TEST(BoardPlanTest, ChoosesAsAGreedyPlayerWithAReserve) {
  const ItemType fire = ItemType::Fire, water = ItemType::Water, table = ItemType::Table;
  struct Case {
    const char* what;
    BoardState board;
    bool full;
    std::string expected;
  };
  // An item is slot, family, level. In the first case two pairs are equal, water 2 in slots 1 and
  // 2 and fire 1 in slots 3 and 4; the lower level wins, hence "merge 3->4". In the case where
  // every family reaches the top, fire stands at 3 and the level 4 item lifts it by 2 to the 5 of
  // the others, while the water item remains for the rise after.
  const Case cases[] = {
      {"the lowest equal pair merges before anything is fed",
       Board(1, 1, {{0, fire, 3}, {1, water, 2}, {2, water, 2}, {3, fire, 1}, {4, fire, 1}}, 1),
       false, "merge 3->4"},
      {"items of the last level do not merge", Board(9, 9, {{0, fire, 9}, {1, fire, 9}}, 1), false,
       "none"},
      {"the feed that raises the most: a level 3 on a track at 1 jumps to 5",
       Board(1, 1, {{0, water, 0}, {1, fire, 3}}, 1, {{water, 1}}), false, "feed 1 +4"},
      {"an item the track would give back is not fed", Board(6, 6, {{0, fire, 2}}, 3), false,
       "none"},
      {"the drop that would stop the boxes waits while a family is below the top",
       Board(5, 1, {{0, fire, 2}}, 3, {{fire, 3}}), false, "none"},
      {"a full board lets it through", Board(5, 1, {{0, fire, 2}}, 3, {{fire, 3}}), true,
       "feed 0 +1"},
      {"it goes when every family reaches the top and a raise is left for the last rise",
       Board(5, 6, {{0, fire, 4}, {1, water, 4}}, 3, {{fire, 3}}), false, "feed 0 +2"},
      {"two steps: to 4 with the item that leaves the family's own item to finish it",
       Board(5, 6, {{0, fire, 4}, {1, fire, 3}}, 3, {{fire, 3}}), false, "feed 1 +1"},
      {"to 4 only when the family's next item lifts it to the top",
       Board(5, 1, {{0, fire, 2}, {1, fire, 3}}, 3, {{fire, 3}}), false, "feed 0 +1"},
      {"every family at the top and no item for the rise after it: it waits",
       Board(5, 6, {{0, fire, 4}}, 3, {{fire, 3}}), false, "none"},
      {"a family that does not count is fed like any other", Board(3, 1, {{0, table, 3}}, 2), false,
       "feed 0 +4"},
      {"at the level where the boxes stop, the last rise is any raise",
       Board(5, 1, {{0, table, 3}}, 4), false, "feed 0 +4"},
  };
  for (const Case& c : cases) {
    // The cases are const, so the flag goes into a copy. The same items and levels appear with it
    // off and on, which shows that a full board alone turns "none" into "feed 0 +1".
    BoardState board = c.board;
    board.boardFull = c.full;
    EXPECT_EQ(Describe(app::ChooseBoardMove(board)), c.expected) << c.what;
  }
}

}  // namespace
