/*
 * Settles a drop on the track: DecideTrackDrop picks one of three outcomes from the family and
 * both levels, then the slot and the drag carry it out.
 */
#include "game/merge/track_upgrade.hpp"

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/merge/item_drag.hpp"
#include "game/merge/slot.hpp"
#include "game/merge/track_rules.hpp"

namespace game {

void TrackUpgrade::Drop(eng::World& world, Slot& track) {
  const ItemDrag::Carried carried = drag_.TakeCarried();
  const bool sameFamily = track.slotType() == carried.type;
  const TrackDrop drop = DecideTrackDrop(sameFamily, track.currentItemIndex(), carried.level);
  switch (drop.kind) {
    case TrackDrop::Kind::GoesBack:
      drag_.OnItemCarryFail();
      drag_.ResetTrackFrames(carried);
      track.RefuseDrop(TrackRefusal(sameFamily, track.currentItemIndex()));
      return;
    case TrackDrop::Kind::UsedUp:
      track.CreateScrollSlot(drop.raiseValue);
      GlobalEventManager::SendChangeObjectsRestaurant(carried.type);
      drag_.UseUp();
      drag_.ResetTrackFrames(carried);
      // Step 4 is sent only while the stored step is 3 or less, so a later drop sends nothing.
      if (drop.tutorialStep && world.store().GetInt(keys::kTutorialStep, 0) <= 3) {
        MetagameEventManager::SendTutorialStep(4);
      }
      return;
    case TrackDrop::Kind::ReturnsSmaller:
      track.CreateScrollSlot(drop.raiseValue);
      // Read after the raise, since the item returns two below the new level: 2 shown and 3
      // carried raise to 4, unless capped, and return a 2.
      drag_.OnItemCarryFailSlot(track.currentItemIndex() - 2);
      GlobalEventManager::SendChangeObjectsRestaurant(carried.type);
      drag_.ResetTrackFrames(carried);
      return;
  }
}

}  // namespace game
