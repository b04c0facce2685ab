#pragma once
// An item lying on a board slot: its family, its level and its picture. The green arrow shows
// while the upgrade track would take it.

#include "engine/core/component.hpp"
#include "game/merge/item_type.hpp"

namespace eng {
class SpriteRenderer;
}

namespace game {

class Slot;

class Item : public eng::Component {
  LK_COMPONENT(Item)
  LK_FIELDS(id, itemType, parentSlot, visualRenderer, currentItemIndex, scrollPositionItem,
            arrowBtn, levelRestaurantObjects)

 public:
  int id = 0;  // the level
  ItemType itemType = ItemType::Table;
  eng::Ref<Slot> parentSlot;
  eng::Ref<eng::SpriteRenderer> visualRenderer;
  int currentItemIndex = 0;  // family position
  float scrollPositionItem = 0;
  eng::Ref<eng::GameObject> arrowBtn;
  int levelRestaurantObjects = 0;

  // Needs the item's family as the current family (Utils).
  void Init(int itemId, Slot& slot, int slotIndex, ItemType type);
  void ActiveArrowGr();

 protected:
  void Start() override;
};

// The key of a family's restaurant object level: "Table_RESTAURANT_LEVEL".
std::string RestaurantLevelKey(ItemType type);

}  // namespace game
