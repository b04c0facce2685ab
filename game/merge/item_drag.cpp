/*
 * Carries one item at a time from a board slot to wherever the finger lets go. PickUp replaces the
 * slot's item with an enlarged copy, OnItemSelected moves that copy, and a drop ends in a merge, a
 * placement, a return or UseUp, each of which destroys the copy. The state between these calls is
 * carryingItem_, which the moving and dropping methods use unchecked, so call them only while
 * carrying() is true. Before an item is created the family is selected through UseFamily, since
 * Item::Init reads the current family.
 */
#include "game/merge/item_drag.hpp"

#include <stdexcept>
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/merge/board_model.hpp"
#include "game/merge/item.hpp"
#include "game/merge/item_info.hpp"
#include "game/merge/slot.hpp"

namespace game {
namespace {

constexpr const char* kDummyTemplate = "Prefabs/ItemDummy";
constexpr float kCarriedScale = 1.5f;
constexpr float kCarrySpeed = 10;

// The last step lands on the target instead of overshooting it. With 5 units to go and a maxStep
// of 2, the result lies 2/5 of the way along.
eng::Vec3 MoveTowards(eng::Vec3 from, eng::Vec3 to, float maxStep) {
  const eng::Vec3 d = to - from;
  const float distance = d.Length();
  if (distance <= maxStep || distance == 0) return to;
  return from + d * (maxStep / distance);
}

}  // namespace

// Copies the values and leaves the item carried, so callers can still use them after DestroyCopy.
ItemDrag::Carried ItemDrag::TakeCarried() const {
  const ItemInfo& info = *carryingItem_;
  return {info.slotId(), info.itemId(), info.itemType(), info.currentItemIndex()};
}

// Needs nothing carried yet, because carryingItem_ is simply overwritten. The family comes first,
// since InitDummy fills the copy from it.
void ItemDrag::PickUp(Slot& slot) {
  model_.UseFamily(slot.currentSlotIndex());
  const eng::Vec3 at = slot.transform().position();
  eng::GameObject& dummy = board_.world().Instantiate(
      kDummyTemplate, &board_.gameObject(), [&](eng::GameObject& object) {
        object.transform().setPosition(at);
        object.transform().setLocalScale({kCarriedScale, kCarriedScale, kCarriedScale});
      });
  carryingItem_ = dummy.GetComponent<ItemInfo>();
  // Must run before ItemGrabbed, which sets the slot's level back to 0.
  const ItemType type = carryingItem_->InitDummy(slot.id, slot.currentItemIndex());
  slot.ItemGrabbed();
  // The track is indexed by family position; at() throws if that family has no track slot.
  Slot& track = *track_.at(static_cast<std::size_t>(carryingItem_->currentItemIndex()));
  // The track slides to the family's slot only when that slot is out of view: sliding it under a
  // finger already on its way would move the slot the player aims at.
  if (!InView(track)) {
    MetagameEventManager::SendScrollControllerMerge(carryingItem_->scrollPositionItem());
  }
  track.TileScrollActive(type, carryingItem_->itemId());
}

bool ItemDrag::InView(const Slot& track) {
  const eng::ScrollRect* scroll = track.gameObject().GetComponentInParent<eng::ScrollRect>();
  const eng::RectTransform* slotRect = track.gameObject().GetComponent<eng::RectTransform>();
  if (!scroll || !slotRect) return false;  // nothing to measure: the track is asked as ever
  // A scroll rect without a viewport is its own visible window.
  const eng::RectTransform& view = scroll->viewport
                                       ? *scroll->viewport
                                       : *scroll->gameObject().GetComponent<eng::RectTransform>();
  const eng::Rect shown = view.ScreenRect();
  const eng::Rect slotArea = slotRect->ScreenRect();
  // Half a slot in view is a slot the player can see and aim at.
  const float centre = slotArea.center().x;
  // Only the horizontal position counts, edges included: for a window from 0 to 300, a centre at
  // 300 is in view and one at 301 is not.
  return centre >= shown.x && centre <= shown.x + shown.width;
}

void ItemDrag::OnItemSelected(eng::Vec3 target) {
  const float distance = (board_.transform().position() - target).Length();
  // The pace grows with the finger's distance from the board, not from the copy: 4 units away at
  // 0.02 s per frame gives a step of 0.8.
  const float step = board_.world().deltaTime() * kCarrySpeed * distance;
  eng::Transform& carried = carryingItem_->transform();
  carried.setPosition(MoveTowards(carried.position(), target, step));
}

void ItemDrag::DropOnBoard(Slot& slot) {
  // Taken before the branches, as each of them destroys the copy and the track frames still need
  // its family afterwards.
  const Carried carried = TakeCarried();
  if (slot.state() == SlotState::Full) {
    // Level and family must both match, and the level must lie below the last one that merges;
    // otherwise the item goes back to its origin.
    const bool mergeable = slot.currentItem() && slot.currentItem()->id() == carried.level &&
                           slot.currentItem()->itemType() == carried.type &&
                           carried.level < model_.LastMergeLevel();
    if (mergeable) {
      OnItemMergedWithTarget(slot.id);
    } else {
      OnItemCarryFail();
    }
  } else {
    model_.UseFamily(carried.familyPosition);
    slot.CreateItem(carried.level, carried.familyPosition, carried.type, 0);
    DestroyCopy();
  }
  ResetTrackFrames(carried);
}

void ItemDrag::ReturnToOrigin() {
  const Carried carried = TakeCarried();
  ReturnCarried(carried, carried.level);
  ResetTrackFrames(carried);
}

// The level is a parameter so that an item can return at another level than it was carried with.
// If the origin slot is not found this throws before the copy is destroyed, so the item is still
// carried.
void ItemDrag::ReturnCarried(const Carried& carried, int level) {
  model_.UseFamily(carried.familyPosition);
  Slot* origin = model_.GetSlotById(carried.slotId);
  if (!origin) throw std::out_of_range("no slot " + std::to_string(carried.slotId));
  origin->CreateItem(level, carried.familyPosition, carried.type, 0);
  DestroyCopy();
}

void ItemDrag::DestroyCopy() {
  board_.world().Destroy(carryingItem_->gameObject());
  // Cleared at once, so carrying() is false as soon as this returns.
  carryingItem_.reset();
}

// Does not check that the two items match; DropOnBoard has done so. The old item is destroyed
// first because CreateItem only replaces the slot's reference. Two items of level 2 leave one of
// level 3, which pops in.
void ItemDrag::OnItemMergedWithTarget(int targetSlotId) {
  const Carried carried = TakeCarried();
  Slot* target = model_.GetSlotById(targetSlotId);
  if (!target) throw std::out_of_range("no slot " + std::to_string(targetSlotId));
  if (target->currentItem()) board_.world().Destroy(target->currentItem()->gameObject());
  model_.UseFamily(carried.familyPosition);
  target->CreateItem(carried.level + 1, carried.familyPosition, carried.type, 1);
  DestroyCopy();
}

// Leaves the track's frames alone, unlike ReturnToOrigin; DropOnBoard resets them after this call.
void ItemDrag::OnItemCarryFail() {
  const Carried carried = TakeCarried();
  ReturnCarried(carried, carried.level);
}

void ItemDrag::OnItemCarryFailSlot(int value) {
  ReturnCarried(TakeCarried(), value);
}

// Nothing is put back: PickUp already emptied the origin slot, so the item leaves the board for
// good.
void ItemDrag::UseUp() {
  DestroyCopy();
}

void ItemDrag::ResetTrackFrames(const Carried& carried) const {
  const auto position = static_cast<std::size_t>(carried.familyPosition);
  // A position outside the track is ignored; a negative one turns into a huge unsigned number and
  // fails the same test.
  if (position < track_.size()) track_[position]->TileScrollDeactivation(carried.type);
}

}  // namespace game
