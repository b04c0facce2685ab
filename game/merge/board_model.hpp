#pragma once
// The board's slots as a model: slot numbers, the list of items on the board, and the board's
// saved form in the store.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"
#include "game/merge/game_resources.hpp"
#include "game/merge/item_data.hpp"

namespace eng {
class World;
}  // namespace eng

namespace game {

class Slot;

class BoardModel {
 public:
  // The slot and family lists belong to the controller and are filled by the scene.
  BoardModel(const std::vector<eng::Ref<Slot>>& slots,
             const std::vector<GameResourcesRef>& families)
      : slots_(slots), families_(families) {}
  BoardModel(const BoardModel&) = delete;
  BoardModel& operator=(const BoardModel&) = delete;

  // Gives each slot its number (its index in the list) and fills the slot dictionary.
  void NumberSlots();
  Slot* GetSlotById(int slotId) const;
  bool AllSlotsOccupied() const;
  void UpdateItemDataList();

  void LoadSlotData(eng::World& world);
  void SaveSlotData(eng::World& world) const;

  // Makes the family at this position the one new items take their pictures from.
  void UseFamily(int familyPosition) const;
  // The highest level two items may merge from.
  int LastMergeLevel() const;

  const std::vector<eng::Ref<Slot>>& slots() const { return slots_; }
  std::size_t familyCount() const { return families_.size(); }
  const std::map<int, eng::Ref<Slot>>& slotDictionary() const { return slotDictionary_; }
  const std::vector<ItemData>& itemDataList() const { return itemDataList_; }
  const std::vector<eng::Ref<Slot>>& slotReferences() const { return slotReferences_; }

 private:
  const std::vector<eng::Ref<Slot>>& slots_;
  const std::vector<GameResourcesRef>& families_;
  std::map<int, eng::Ref<Slot>> slotDictionary_;
  std::vector<ItemData> itemDataList_;
  std::vector<eng::Ref<Slot>> slotReferences_;  // the full board slots, as itemDataList_
};

// How a slot-number entry of the slot dictionary reads in an inspected field.
std::string FieldTextOf(const std::pair<const int, eng::Ref<Slot>>& entry);

}  // namespace game
