#pragma once
// The carried copy of an item, following the finger while the player drags, its level's number
// on it as on the item.

#include "engine/core/component.hpp"
#include "game/economy/item_type.hpp"

namespace eng {
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

namespace game {

class ItemInfo : public eng::Component {
  LK_COMPONENT(ItemInfo)
  LK_FIELDS(slotId_, itemId_, itemType_, visualRenderer, levelText, currentItemIndex_,
            scrollPositionItem_)

 public:
  eng::Ref<eng::SpriteRenderer> visualRenderer;
  eng::Ref<eng::TextRenderer> levelText;  // may be unset

  int slotId() const { return slotId_; }  // the slot it was taken from
  int itemId() const { return itemId_; }  // the level
  ItemType itemType() const { return itemType_; }
  int currentItemIndex() const { return currentItemIndex_; }  // family position
  float scrollPositionItem() const { return scrollPositionItem_; }

  // Fills the copy from the current family (Utils); returns the family.
  ItemType InitDummy(int fromSlotId, int level);

 private:
  int slotId_ = 0;  // the slot it was taken from
  int itemId_ = 0;  // the level
  ItemType itemType_ = ItemType::Table;
  int currentItemIndex_ = 0;  // family position
  float scrollPositionItem_ = 0;
};

}  // namespace game
