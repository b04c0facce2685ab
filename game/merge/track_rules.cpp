#include "game/merge/track_rules.hpp"

#include <algorithm>

namespace game {

TrackDrop DecideTrackDrop(bool sameFamily, int shownLevel, int carriedLevel) {
  const int L = shownLevel;
  const int k = carriedLevel;
  using Kind = TrackDrop::Kind;
  if (sameFamily && L == k + 1) return {Kind::UsedUp, L, false};
  if (!sameFamily || L > k + 1) return {Kind::GoesBack, 0, false};
  if (k == 0 && L == 0) return {Kind::UsedUp, 0, true};
  if (L == 0) return {Kind::UsedUp, k + 1, false};
  // 1 <= L <= k: the object jumps past the item, which comes back smaller.
  return {Kind::ReturnsSmaller, 2 * k - L, false};
}

std::string TrackRefusal(bool sameFamily, int shownLevel) {
  if (!sameFamily) return "wrong item";
  return "needs lv." + std::to_string(static_cast<long long>(shownLevel) - 1);
}

int RaisedTrackLevel(int storedLevel, int value, int lastLevel) {
  // In long long: a damaged save may store the largest int.
  const long long next = static_cast<long long>(storedLevel) + 1;
  const long long raised = next < value ? value : next;
  return static_cast<int>(std::min<long long>(raised, lastLevel));
}

}  // namespace game
