/*
 * Derives lookups and item lists from the slot list it refers to, and carries the board to and
 * from the store. A slot's index in that list is its id and also the number in its store keys, so
 * reordering the slots moves saved items to other places. A stored level of -1 means an empty
 * slot. Loading checks each record against the families before it creates an item, then rebuilds
 * the item lists.
 */
#include "game/merge/board_model.hpp"

#include <fmt/format.h>

#include "engine/core/field_text.hpp"
#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/merge/slot.hpp"
#include "game/merge/utils.hpp"

namespace game {

std::string FieldTextOf(const std::pair<const int, eng::Ref<Slot>>& entry) {
  return std::to_string(entry.first) + ": " + eng::FieldText(entry.second);
}

void BoardModel::NumberSlots() {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    slots_[i]->id = static_cast<int>(i);
    slotDictionary_[static_cast<int>(i)] = slots_[i];
  }
}

Slot* BoardModel::GetSlotById(int slotId) const {
  const auto it = slotDictionary_.find(slotId);
  // An id that was not numbered gives null, so callers must check the result.
  return it == slotDictionary_.end() ? nullptr : it->second.get();
}

bool BoardModel::AllSlotsOccupied() const {
  for (const auto& slot : slots_) {
    // Any state other than Empty counts as occupied, not just Full; a board with no slots also
    // returns true.
    if (slot->state() == SlotState::Empty) return false;
  }
  return true;
}

void BoardModel::UpdateItemDataList() {
  // Both lists are cleared and filled together, so entry i in each describes the same slot.
  itemDataList_.clear();
  slotReferences_.clear();
  for (const auto& slot : slots_) {
    if (slot->state() != SlotState::Full) continue;
    itemDataList_.emplace_back(slot->slotType(), slot->currentItemIndex());
    slotReferences_.push_back(slot);
  }
}

void BoardModel::LoadSlotData(eng::World& world) {
  const eng::SettingsStore& store = world.store();
  for (std::size_t n = 0; n < slots_.size(); ++n) {
    const int slotNumber = static_cast<int>(n);
    // The default of -1 makes a key that was never written read the same as a slot saved empty.
    const int level = store.GetInt(keys::SlotItemId(slotNumber), -1);
    if (level == -1) continue;
    const int position = store.GetInt(keys::SlotItemIndex(slotNumber), 0);
    const int typeValue = store.GetInt(keys::SlotItemType(slotNumber), 0);
    // A slot that names something the content does not have stays empty; the rest still load.
    const bool knownFamily = position >= 0 && static_cast<std::size_t>(position) < families_.size();
    const GameResourcesRef family =
        knownFamily ? families_[static_cast<std::size_t>(position)] : nullptr;
    // The null test comes first because the level count is read through the pointer. With five
    // pictures, levels 0 to 4 pass and 5 is refused.
    if (!family || level < 0 || level >= family->levelCount()) {
      world.log().Error(fmt::format(
          "Slot_{0}: the stored item (family position {1}, type {2}, level {3}) is not in the "
          "content; the slot is left empty",
          n, position, typeValue, level));
      continue;
    }
    // The family is found by its position; a type that names another family would make an item
    // that looks like one family and merges as another.
    if (static_cast<int>(family->itemType) != typeValue) {
      world.log().Error(fmt::format(
          "Slot_{0}: the stored item type {1} disagrees with family {2} at position {3}; the "
          "slot is left empty",
          n, typeValue, family->ToString(), position));
      continue;
    }
    // The family must be current before CreateItem, because new items take their pictures from it.
    // The family of the last slot filled stays current after the loop.
    Utils::InitResources(family);
    slots_[n]->CreateItem(level, position, family->itemType, 0);
  }
  UpdateItemDataList();
}

void BoardModel::SaveSlotData(eng::World& world) const {
  eng::SettingsStore& store = world.store();
  for (std::size_t n = 0; n < slots_.size(); ++n) {
    const Slot& slot = *slots_[n];
    const int slotNumber = static_cast<int>(n);
    if (slot.state() == SlotState::Full) {
      store.SetInt(keys::SlotItemId(slotNumber), slot.currentItemIndex());
      store.SetInt(keys::SlotItemIndex(slotNumber), slot.currentSlotIndex());
      store.SetInt(keys::SlotItemType(slotNumber), static_cast<int>(slot.slotType()));
    } else {
      // Only the level is overwritten. The old position and type stay in the store, but loading
      // skips the slot before reading them.
      store.SetInt(keys::SlotItemId(slotNumber), -1);
    }
  }
  store.Save();
}

void BoardModel::UseFamily(int familyPosition) const {
  // A negative position becomes a huge unsigned index, so at() throws std::out_of_range for it
  // just as for one past the end.
  Utils::InitResources(families_.at(static_cast<std::size_t>(familyPosition)));
}

int BoardModel::LastMergeLevel() const {
  // The limit comes from the second family; the content gives every family the same count.
  return families_.at(1)->levelCount() - 1;
}

}  // namespace game
