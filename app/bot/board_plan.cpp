#include "app/bot/board_plan.hpp"

#include "game/merge/track_rules.hpp"

namespace app {
namespace {

// Levels a drop of `item` raises its family's furniture by; 0 when the track gives it back.
int RaiseOf(const BoardItem& item, const std::vector<TrackLevel>& track) {
  for (const TrackLevel& t : track) {
    if (t.family != item.family) continue;
    const game::TrackDrop drop = game::DecideTrackDrop(true, t.level, item.level);
    if (drop.kind == game::TrackDrop::Kind::GoesBack) return 0;
    return game::RaisedTrackLevel(t.level, drop.raiseValue, t.lastLevel) - t.level;
  }
  return 0;
}

}  // namespace

std::optional<BoardMove> ChooseBoardMove(const std::vector<BoardItem>& items,
                                         const std::vector<TrackLevel>& track, int lastMergeLevel) {
  std::optional<BoardMove> merge;
  int mergeLevel = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (std::size_t j = i + 1; j < items.size(); ++j) {
      const BoardItem& a = items[i];
      const BoardItem& b = items[j];
      if (a.family != b.family || a.level != b.level || a.level >= lastMergeLevel) continue;
      if (merge && a.level >= mergeLevel) continue;
      merge = BoardMove{BoardMove::Kind::Merge, a.slot, b.slot, a.family, 0};
      mergeLevel = a.level;
    }
  }
  if (merge) return merge;
  std::optional<BoardMove> feed;
  for (const BoardItem& item : items) {
    const int raise = RaiseOf(item, track);
    if (raise > 0 && (!feed || raise > feed->raise))
      feed = BoardMove{BoardMove::Kind::Feed, item.slot, 0, item.family, raise};
  }
  return feed;
}

}  // namespace app
