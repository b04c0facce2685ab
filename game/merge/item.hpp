#pragma once
// An item lying on a board slot: its family, its level and its picture, with the level's number
// on its badge. The green arrow shows while the upgrade track would take it.

#include "engine/core/component.hpp"
#include "game/economy/item_type.hpp"

namespace eng {
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

namespace game {

class Slot;

class Item : public eng::Component {
  LK_COMPONENT(Item)
  LK_FIELDS(id_, itemType_, parentSlot_, visualRenderer, currentItemIndex_, scrollPositionItem_,
            arrowBtn, levelText, levelRestaurantObjects_)

 public:
  eng::Ref<eng::SpriteRenderer> visualRenderer;
  eng::Ref<eng::GameObject> arrowBtn;
  eng::Ref<eng::TextRenderer> levelText;  // the level's number on the item (may be unset)

  int id() const { return id_; }  // the level
  ItemType itemType() const { return itemType_; }
  int levelRestaurantObjects() const { return levelRestaurantObjects_; }

  // Needs the item's family as the current family (Utils).
  void Init(int itemId, Slot& slot, int slotIndex, ItemType type);
  void ActiveArrowGr();

 protected:
  void Start() override;

 private:
  int id_ = 0;  // the level
  ItemType itemType_ = ItemType::Table;
  eng::Ref<Slot> parentSlot_;
  int currentItemIndex_ = 0;  // family position
  float scrollPositionItem_ = 0;
  int levelRestaurantObjects_ = 0;
};

// The key of a family's restaurant object level: "Table_RESTAURANT_LEVEL".
std::string RestaurantLevelKey(ItemType type);

}  // namespace game
