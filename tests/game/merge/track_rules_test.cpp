/*
 * Checks what happens to an item dropped on a track slot: it is used up, a smaller one comes back,
 * or it goes back itself. A table of drops runs through DecideTrackDrop and ApplyDrop, which
 * together give the track's new level. Two sweeps over levels 0 to 9 then check that another
 * family is refused and that the yes-or-no helpers agree with the full decision.
 */
#include <gtest/gtest.h>

#include "game/merge/track_rules.hpp"

namespace {

using game::TrackDrop;
using Kind = TrackDrop::Kind;

// The track slot shows L; a same-family item of level k is dropped on it. With 10 levels.
struct DropCase {
  int shown;
  int carried;
  Kind kind;
  int newLevel;       // the track's level afterwards
  int returnedLevel;  // level of the item that comes back, -1 when none
};

// The track's level after the drop. An item that goes back leaves it alone; otherwise the raise is
// capped at 9, the last of ten levels, so 8 on 8 ends at 9.
int ApplyDrop(int stored, const TrackDrop& drop) {
  return drop.kind == Kind::GoesBack ? stored : game::RaisedTrackLevel(stored, drop.raiseValue, 9);
}

TEST(TrackRulesTest, TheTracksExamplesWithTenLevels) {
  const DropCase cases[] = {
      {3, 2, Kind::UsedUp, 4, -1},        {2, 2, Kind::ReturnsSmaller, 3, 1},
      {2, 4, Kind::ReturnsSmaller, 6, 4}, {0, 3, Kind::UsedUp, 4, -1},
      {0, 0, Kind::UsedUp, 1, -1},        {5, 2, Kind::GoesBack, 5, 2},
      {9, 9, Kind::ReturnsSmaller, 9, 7}, {1, 1, Kind::ReturnsSmaller, 2, 0},
      {8, 8, Kind::ReturnsSmaller, 9, 7}, {9, 8, Kind::UsedUp, 9, -1},
  };
  for (const DropCase& c : cases) {
    const TrackDrop drop = game::DecideTrackDrop(true, c.shown, c.carried);
    const int level = ApplyDrop(c.shown, drop);
    EXPECT_EQ(drop.kind, c.kind) << "L=" << c.shown << " k=" << c.carried;
    EXPECT_EQ(level, c.newLevel) << "L=" << c.shown << " k=" << c.carried;
    // A returned item lies two levels below the track's new level, not its old one: 4 on 2 raises
    // the track to 6 and gives back 4.
    const int returned = drop.kind == Kind::ReturnsSmaller ? level - 2
                         : drop.kind == Kind::GoesBack     ? c.carried
                                                           : -1;
    EXPECT_EQ(returned, c.returnedLevel) << "L=" << c.shown << " k=" << c.carried;
    EXPECT_EQ(drop.tutorialStep, c.shown == 0 && c.carried == 0);
  }
}

TEST(TrackRulesTest, AnotherFamilyAlwaysGoesBack) {
  for (int shown = 0; shown < 10; ++shown) {
    for (int carried = 0; carried < 10; ++carried) {
      EXPECT_EQ(game::DecideTrackDrop(false, shown, carried).kind, Kind::GoesBack);
    }
  }
}

TEST(TrackRulesTest, TheArrowShowsExactlyWhenTheTrackTakesTheItem) {
  EXPECT_TRUE(game::TrackWouldTake(2, 3));
  EXPECT_FALSE(game::TrackWouldTake(2, 4));
  for (int shown = 0; shown < 10; ++shown) {
    for (int carried = 0; carried < 10; ++carried) {
      const bool taken = game::DecideTrackDrop(true, shown, carried).kind != Kind::GoesBack;
      // The argument order differs: TrackWouldTake has the carried level first, DecideTrackDrop
      // the shown one.
      EXPECT_EQ(game::TrackWouldTake(carried, shown), taken) << shown << " " << carried;
      if (shown < 9) {
        EXPECT_EQ(game::TrackRefuses(shown, carried, 9), !taken);
      }
    }
  }
  EXPECT_FALSE(game::TrackRefuses(9, 0, 9)) << "at the last level the frame shows 'taken'";
}

}  // namespace
