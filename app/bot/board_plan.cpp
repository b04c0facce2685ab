#include "app/bot/board_plan.hpp"

#include <algorithm>
#include <climits>

#include "game/merge/track_rules.hpp"

namespace app {
namespace {

const TrackLevel* TrackOf(const BoardState& board, game::ItemType family) {
  for (const TrackLevel& t : board.track)
    if (t.family == family) return &t;
  return nullptr;
}

// The family's level after dropping `item`; its level now when the track gives the item back.
int LevelAfter(const BoardItem& item, const TrackLevel& t) {
  const game::TrackDrop drop = game::DecideTrackDrop(true, t.level, item.level);
  if (drop.kind == game::TrackDrop::Kind::GoesBack) return t.level;
  return game::RaisedTrackLevel(t.level, drop.raiseValue, t.lastLevel);
}

int RaiseOf(const BoardItem& item, const BoardState& board) {
  const TrackLevel* t = TrackOf(board, item.family);
  return t ? LevelAfter(item, *t) - t->level : 0;
}

// The lowest counted level once `item` has been dropped.
int LowestCountedAfter(const BoardItem& item, const BoardState& board) {
  int lowest = INT_MAX;
  for (const TrackLevel& t : board.track) {
    if (!t.counted) continue;
    lowest = std::min(lowest, t.family == item.family ? LevelAfter(item, t) : t.level);
  }
  return lowest;
}

// The board once `item` has been dropped on its track.
BoardState After(const BoardItem& item, const BoardState& board) {
  BoardState next = board;
  for (TrackLevel& t : next.track)
    if (t.family == item.family) t.level = LevelAfter(item, t);
  std::erase_if(next.items, [&](const BoardItem& i) { return i.slot == item.slot; });
  return next;
}

// Whether the drop would lift the restaurant to the level where the boxes stop too early: after
// it, every counted family below the top must have an item on the board that lifts it there (the
// last of those drops lifts the restaurant to the top), or, with all of them at the top already,
// items must be left for the rises still to come (any raise of any family makes one).
bool HeldBack(const BoardItem& item, const BoardState& board) {
  if (board.restaurantLevel + 1 != board.boxesStopAt || board.boxesStopAt >= board.topLevel)
    return false;
  if (LowestCountedAfter(item, board) < board.boxesStopAt) return false;  // no rise yet
  const BoardState next = After(item, board);
  bool pending = false;
  for (const TrackLevel& t : next.track) {
    if (!t.counted || t.level >= board.topLevel) continue;
    pending = true;
    const bool finisher =
        std::any_of(next.items.begin(), next.items.end(), [&](const BoardItem& i) {
          return i.family == t.family && LevelAfter(i, t) >= board.topLevel;
        });
    if (!finisher) return true;
  }
  if (pending) return false;
  int raises = 0;
  for (const BoardItem& other : next.items) raises += RaiseOf(other, next) > 0 ? 1 : 0;
  return raises < board.topLevel - board.boxesStopAt;
}

}  // namespace

std::optional<BoardMove> ChooseBoardMove(const BoardState& board) {
  const std::vector<BoardItem>& items = board.items;
  std::optional<BoardMove> merge;
  int mergeLevel = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const BoardItem& a = items[i];
      const BoardItem& b = items[j];
      if (a.family != b.family || a.level != b.level || a.level >= board.lastMergeLevel) continue;
      if (merge && a.level >= mergeLevel) continue;
      merge = BoardMove{BoardMove::Kind::Merge, a.slot, b.slot, a.family, 0};
      mergeLevel = a.level;
    }
  }
  if (merge) return merge;
  std::optional<BoardMove> feed, heldBack;
  for (const BoardItem& item : items) {
    const int raise = RaiseOf(item, board);
    if (raise <= 0) continue;
    std::optional<BoardMove>& choice = HeldBack(item, board) ? heldBack : feed;
    if (!choice || raise > choice->raise)
      choice = BoardMove{BoardMove::Kind::Feed, item.slot, 0, item.family, raise};
  }
  if (feed) return feed;
  if (heldBack && board.boardFull) return heldBack;
  return std::nullopt;
}

}  // namespace app
