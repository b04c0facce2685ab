#pragma once
// The upgrade track's arithmetic: what a dropped item does to a family's restaurant object.

#include <string>

namespace game {

// What happens to a carried item dropped on its family's track slot.
struct TrackDrop {
  enum class Kind {
    GoesBack,        // the item returns unchanged
    UsedUp,          // the object rises, the item is gone
    ReturnsSmaller,  // the object rises, the item returns two levels below the new level
  };
  Kind kind = Kind::GoesBack;
  int raiseValue = 0;         // passed to the raise (Slot.CreateScrollSlot)
  bool tutorialStep = false;  // the first table of the tutorial
};

// `shownLevel` is the level the track slot shows (L), `carriedLevel` the item's level (k).
TrackDrop DecideTrackDrop(bool sameFamily, int shownLevel, int carriedLevel);

// Why a drop went back, for the track slot to say: another family's slot, or an item too small
// for the level it shows.
std::string TrackRefusal(bool sameFamily, int shownLevel);

// The raise: the stored level goes up by one, or to `value` when that is higher, and never
// past the family's last level.
int RaisedTrackLevel(int storedLevel, int value, int lastLevel);

// The levels come from the store, which may hold any int: the sums are taken in long long.

// The green arrow: the track would take an item of this level.
constexpr bool TrackWouldTake(int itemLevel, int restaurantObjectLevel) {
  return static_cast<long long>(itemLevel) + 1 >= restaurantObjectLevel;
}

// The track frame while an item is carried: true when it cannot be taken.
constexpr bool TrackRefuses(int shownLevel, int carriedLevel, int lastLevel) {
  return shownLevel < lastLevel && carriedLevel < static_cast<long long>(shownLevel) - 1;
}

}  // namespace game
