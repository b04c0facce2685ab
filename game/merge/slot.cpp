/*
 * Runs a slot in one of two roles, chosen by position. A board slot gets an item through
 * CreateItem or CreateItemStart, both of which build it with MakeItem and record it with TakeItem,
 * until ItemGrabbed empties the slot. A track slot is set up by ServeOnTrack and shows its
 * family's level, which lives in the store and is read again by UpgradeScrollSlot at each refresh.
 * Its frames and refusal text are temporary and return to the normal look.
 */
#include "game/merge/slot.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_int.hpp"
#include "game/merge/item.hpp"
#include "game/merge/track_rules.hpp"

namespace game {
namespace {

constexpr const char* kItemTemplate = "Prefabs/Item";
constexpr float kPopInSeconds = 0.3f;
constexpr float kRefusalSeconds = 1.5f;  // how long a refused drop's reason shows
constexpr float kFlightSeconds = 0.5f;

// Flies a generated item from where it appeared onto its slot, linearly; it lands exactly.
eng::Routine FlyOntoSlot(eng::Ref<eng::GameObject> item, eng::Vec3 from, eng::Vec3 to) {
  float elapsed = 0;
  // The reference turns null if the item is destroyed in flight, for example when it is grabbed,
  // and the routine then ends.
  while (item) {
    const float t = eng::Clamp01(elapsed / kFlightSeconds);
    item->transform().setPosition(eng::Lerp(from, to, t));
    if (t >= 1) break;
    co_await eng::NextFrame();
    // The item may have gone during the wait, so it is checked again before its world is used.
    elapsed += item ? item->world().deltaTime() : 0;
  }
}

}  // namespace

void Slot::Start() {
  // Returns at once for a board slot; for a track slot the family must already be set.
  UpgradeScrollSlot();
  if (position == SlotPosition::Scroll) {
    tileBase->SetActive(true);
    tileEmpty->SetActive(false);
    tileFull->SetActive(false);
  }
}

std::optional<std::string> Slot::InspectText() const {
  if (state_ == SlotState::Empty) return std::string("Empty");
  return std::string(EnumName(slotType_)) + " " + std::to_string(currentItemIndex_);
}

// The null check comes before any field changes, so a failed call leaves the slot as it was.
void Slot::ServeOnTrack(GameResourcesRef family, int familyPosition) {
  if (!family) throw std::invalid_argument("a track slot needs the family it serves");
  position = SlotPosition::Scroll;
  state_ = SlotState::Full;
  slotType_ = family->itemType;
  // Moved only after itemType has been read, since the move empties the parameter.
  gameResources = std::move(family);
  currentSlotIndex_ = familyPosition;
}

// The item becomes a child of this slot. Init needs the item's family to be current, so callers
// select it beforehand.
Item& Slot::MakeItem(int itemId, int slotIndex, ItemType type) {
  eng::GameObject& object = world().Instantiate(kItemTemplate, &gameObject());
  Item* item = object.GetComponent<Item>();
  if (!item) throw std::logic_error("the template Prefabs/Item has no Item");
  item->Init(itemId, *this, slotIndex, type);
  return *item;
}

void Slot::TakeItem(int itemId, int slotIndex, ItemType type) {
  currentItemIndex_ = itemId;
  // Does nothing on a board slot; on a track slot it replaces itemId with the stored level.
  UpgradeScrollSlot();
  ChangeStateTo(SlotState::Full);
  ChangeIndexTypeTo(slotIndex, type);
}

// A valueAnim of 1 makes the item pop in from nothing; any other value shows it at full size at
// once. An item already here is not destroyed, only its reference replaced, so the caller clears
// the slot first.
void Slot::CreateItem(int itemId, int slotIndex, ItemType type, int valueAnim) {
  Item& item = MakeItem(itemId, slotIndex, type);
  eng::Transform& t = item.transform();
  t.setLocalPosition({0, 0, 0});
  t.setLocalScale({1, 1, 1});
  if (valueAnim == 1) {
    t.setLocalScale({0, 0, 0});
    eng::Tweens::Scale(t, 1.f, kPopInSeconds).SetEase(eng::Ease::OutBack);
  }
  currentItem_ = item;
  TakeItem(itemId, slotIndex, type);
}

void Slot::CreateItemStart(int itemId, int slotIndex, ItemType type) {
  // Checked before anything is built, so the slot stays unchanged and empty.
  if (!transformPoin) {
    world().log().Error("TransformPoin is not assigned in Slot.");
    return;
  }
  Item& item = MakeItem(itemId, slotIndex, type);
  eng::Transform& t = item.transform();
  t.setLocalScale({0.85f, 0.85f, 0.85f});
  // Growth starts after 0.2 s and ends at 0.4 s, just before the 0.5 s flight lands.
  eng::Tweens::Scale(t, 1.f, 0.2f).SetDelay(0.2f);
  const eng::Vec3 from = transformPoin->transform().position();
  t.setPosition(from);
  item.StartRoutine(FlyOntoSlot(item.gameObject(), from, transform().position()));
  // It lies on the slot from now on, while it is still flying.
  currentItem_ = item;
  TakeItem(itemId, slotIndex, type);
}

// Sets the level to 0, so a caller that needs it must read it first. Works without an item too.
void Slot::ItemGrabbed() {
  if (currentItem_) world().Destroy(currentItem_->gameObject());
  currentItem_.reset();
  ChangeStateTo(SlotState::Empty);
  currentItemIndex_ = 0;
  UpgradeScrollSlot();
}

// The highest valid level and picture index: five levels give 4. Needs gameResources to be set.
int Slot::lastLevel() const {
  return gameResources->levelCount() - 1;
}

void Slot::CreateScrollSlot(int value) {
  eng::SettingsStore& store = world().store();
  const std::string key = RestaurantLevelKey(slotType_);
  const int level = RaisedTrackLevel(ReadIntIn(store, key, 0, 0, lastLevel()), value, lastLevel());
  // Written before the refresh below, which takes the level from the store and would otherwise
  // show the old one.
  store.SetInt(key, level);
  store.Save();
  currentItemIndex_ = level;
  UpgradeScrollSlot();
}

void Slot::UpgradeScrollSlot() {
  if (position != SlotPosition::Scroll) return;
  const int level = world().store().GetInt(RestaurantLevelKey(slotType_), 0);
  levelRestaurantObjects_ = level;
  currentItemIndex_ = level;
  levelScrollText->setText("lv." + std::to_string(level));
  // A stored level past the pictures shows the last one rather than failing the refresh.
  const int picture = std::clamp(level, 0, lastLevel());
  spriteItem->sprite = gameResources->items[static_cast<std::size_t>(picture)];
  eng::Transform& t = spriteItem->transform();
  t.setLocalScale({0, 0, 0});
  eng::Tweens::Scale(t, 1.f, kPopInSeconds).SetEase(eng::Ease::OutBack);
}

void Slot::RefuseDrop(const std::string& reason) {
  if (position != SlotPosition::Scroll || !levelScrollText) return;
  // The colour is saved only for the first of overlapping refusals; a later one would save the
  // red.
  if (refusals_ == 0) levelColor_ = levelScrollText->color();
  const int refusal = ++refusals_;
  levelScrollText->setText(reason);
  levelScrollText->setColor(eng::Color::Red());
  Invoke(
      [this, refusal] {
        // Only the latest refusal restores the label. With drops at 0 s and 1 s, the timer at 1.5
        // s sees 1 against 2 and leaves, and the one at 2.5 s restores it.
        if (refusal != refusals_) return;
        refusals_ = 0;
        levelScrollText->setColor(levelColor_);
        // Built from the current level, so a rise during the refusal shows correctly.
        levelScrollText->setText("lv." + std::to_string(currentItemIndex_));
      },
      kRefusalSeconds);
}

// Only the track slot serving this family reacts. It swaps the normal frame for tileEmpty if the
// track would refuse the carried level, or tileFull if it would take it.
void Slot::TileScrollActive(ItemType type, int valueId) {
  if (position != SlotPosition::Scroll || slotType_ != type) return;
  world().log().Info(fmt::format("currentItemIndex: {0}, valueId: {1}, levelRestaurantObjects: {2}",
                                 currentItemIndex_, valueId, levelRestaurantObjects_));
  if (TrackRefuses(currentItemIndex_, valueId, lastLevel())) {
    tileFull->SetActive(false);
    tileEmpty->SetActive(true);
  } else {
    // tileEmpty is not touched here; TileScrollDeactivation hides it after each drag.
    tileFull->SetActive(true);
  }
  tileBase->SetActive(false);
}

// Undoes TileScrollActive whichever frame it chose, and repeating it changes nothing.
void Slot::TileScrollDeactivation(ItemType type) {
  if (position != SlotPosition::Scroll || slotType_ != type) return;
  tileEmpty->SetActive(false);
  tileFull->SetActive(false);
  tileBase->SetActive(true);
}

}  // namespace game
