#pragma once
// The carried copy of an item, following the finger while the player drags.

#include "engine/core/component.hpp"
#include "game/merge/item_type.hpp"

namespace eng {
class SpriteRenderer;
}

namespace game {

class ItemInfo : public eng::Component {
  LK_COMPONENT(ItemInfo)
  LK_FIELDS(slotId, itemId, itemType, visualRenderer, currentItemIndex, scrollPositionItem)

 public:
  int slotId = 0;  // the slot it was taken from
  int itemId = 0;  // the level
  ItemType itemType = ItemType::Table;
  eng::Ref<eng::SpriteRenderer> visualRenderer;
  int currentItemIndex = 0;  // family position
  float scrollPositionItem = 0;

  // Fills the copy from the current family (Utils); returns the family.
  ItemType InitDummy(int fromSlotId, int level);
};

}  // namespace game
