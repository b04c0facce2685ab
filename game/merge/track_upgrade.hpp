#pragma once
// A carried item dropped on the upgrade track: it raises its family's restaurant object, is used
// up or comes back smaller, or goes back with the reason shown on the track slot.

namespace eng {
class World;
}  // namespace eng

namespace game {

class ItemDrag;
class Slot;

class TrackUpgrade {
 public:
  explicit TrackUpgrade(ItemDrag& drag) : drag_(drag) {}
  TrackUpgrade(const TrackUpgrade&) = delete;
  TrackUpgrade& operator=(const TrackUpgrade&) = delete;

  // `track` is a full track slot; an item is carried.
  void Drop(eng::World& world, Slot& track);

 private:
  ItemDrag& drag_;
};

}  // namespace game
