#pragma once
// The drag on the board: picking an item up, carrying its copy under the finger, and laying it
// down again (merged, placed, or back where it came from).

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "game/economy/item_type.hpp"

namespace eng {
class Component;
}  // namespace eng

namespace game {

class BoardModel;
class ItemInfo;
class Slot;

class ItemDrag {
 public:
  // The carried item's data, kept while its copy is destroyed.
  struct Carried {
    int slotId;
    int level;
    ItemType type;
    int familyPosition;
  };

  // `board` is the controller: the carried copy is its child and moves at a pace measured from
  // it. `track` holds the upgrade track's slots by family position.
  ItemDrag(eng::Component& board, const BoardModel& model, const std::vector<eng::Ref<Slot>>& track)
      : board_(board), model_(model), track_(track) {}
  ItemDrag(const ItemDrag&) = delete;
  ItemDrag& operator=(const ItemDrag&) = delete;

  // The item held by the finger, or null.
  const eng::Ref<ItemInfo>& carryingItem() const { return carryingItem_; }
  bool carrying() const { return static_cast<bool>(carryingItem_); }
  // What is carried; only while carrying.
  Carried TakeCarried() const;

  void PickUp(Slot& slot);
  // Moves the carried copy toward the finger's world position.
  void OnItemSelected(eng::Vec3 target);
  // The carried item dropped on a board slot: merged, placed, or sent back.
  void DropOnBoard(Slot& slot);
  // The carried item goes back unchanged and the track's frames are reset.
  void ReturnToOrigin();

  void OnItemMergedWithTarget(int targetSlotId);
  void OnItemCarryFail();
  void OnItemCarryFailSlot(int value);
  // The carried item is gone (the track took it).
  void UseUp();
  // Back to the track's normal frame on the carried family's slot.
  void ResetTrackFrames(const Carried& carried) const;

 private:
  void ReturnCarried(const Carried& carried, int level);
  void DestroyCopy();
  // The track slot is at least half inside the track's visible window (false without one).
  static bool InView(const Slot& track);

  eng::Component& board_;
  const BoardModel& model_;
  const std::vector<eng::Ref<Slot>>& track_;
  eng::Ref<ItemInfo> carryingItem_;
};

}  // namespace game
