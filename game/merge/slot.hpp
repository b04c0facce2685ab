#pragma once
// A place for one item: a board slot, or a slot of the upgrade track that shows the level of
// its family's restaurant object and takes items to raise it.

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/economy/item_type.hpp"
#include "game/merge/game_resources.hpp"
#include "game/merge/slot_state.hpp"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class Item;

class Slot : public eng::Component {
  LK_COMPONENT(Slot)
  LK_FIELDS(id, currentItemIndex_, currentItem_, state_, transformPoin, currentSlotIndex_,
            slotType_, gameResources, position, levelScrollText, spriteItem, tileBase, tileEmpty,
            tileFull, levelRestaurantObjects_)

 public:
  int id = 0;
  eng::Ref<eng::GameObject> transformPoin;  // where a generated item appears
  GameResourcesRef gameResources;           // track: the family it serves
  SlotPosition position = SlotPosition::Standard;
  eng::Ref<eng::Text> levelScrollText;
  eng::Ref<eng::Image> spriteItem;
  eng::Ref<eng::GameObject> tileBase;
  eng::Ref<eng::GameObject> tileEmpty;
  eng::Ref<eng::GameObject> tileFull;

  // Full while an item lies on it; a track slot is full for good.
  SlotState state() const { return state_; }
  // Family position and family of its item; a track slot's are those of the family it serves.
  int currentSlotIndex() const { return currentSlotIndex_; }
  ItemType slotType() const { return slotType_; }
  // The item lying on a board slot, or null.
  const eng::Ref<Item>& currentItem() const { return currentItem_; }
  // Board: the level of its item; track: the level shown.
  int currentItemIndex() const { return currentItemIndex_; }
  int levelRestaurantObjects() const { return levelRestaurantObjects_; }

  // Makes this a slot of the upgrade track serving the family at `familyPosition`: it holds that
  // family's item from the start and stays full.
  void ServeOnTrack(GameResourcesRef family, int familyPosition);

  // Items take their picture from the current family (Utils), which must be theirs.
  void CreateItem(int itemId, int slotIndex, ItemType type, int valueAnim);
  void CreateItemStart(int itemId, int slotIndex, ItemType type);
  void ItemGrabbed();

  // --- the upgrade track ---
  void CreateScrollSlot(int value);
  void UpgradeScrollSlot();
  void TileScrollActive(ItemType type, int valueId);
  void TileScrollDeactivation(ItemType type);
  // The family's last level (its number of pictures - 1); track slots only.
  int lastLevel() const;
  // A drop the track slot refused: its level label says why for a moment, in red.
  void RefuseDrop(const std::string& reason);

  std::optional<std::string> InspectText() const override;

 protected:
  void Start() override;

 private:
  Item& MakeItem(int itemId, int slotIndex, ItemType type);
  void TakeItem(int itemId, int slotIndex, ItemType type);
  // Only an item laid on the slot or taken from it changes these.
  void ChangeStateTo(SlotState newState) { state_ = newState; }
  void ChangeIndexTypeTo(int slotIndex, ItemType type) {
    currentSlotIndex_ = slotIndex;
    slotType_ = type;
  }

  SlotState state_ = SlotState::Empty;
  int currentSlotIndex_ = 0;  // family position of its item
  ItemType slotType_ = ItemType::Table;
  int currentItemIndex_ = 0;  // board: level of its item; track: the level shown
  eng::Ref<Item> currentItem_;
  int levelRestaurantObjects_ = 0;
  int refusals_ = 0;  // the latest refusal restores the label
  eng::Color levelColor_;
};

}  // namespace game
