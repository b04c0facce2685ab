/*
 * Sets up an item lying on a board slot and keeps its green arrow in step with the stored
 * restaurant level of its family. Init fills the item and sets the arrow; once Start has
 * subscribed, the arrow event runs ActiveArrowGr, which reads the store again.
 */
#include "game/merge/item.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/merge/slot.hpp"
#include "game/merge/track_rules.hpp"
#include "game/merge/utils.hpp"

namespace game {

std::string RestaurantLevelKey(ItemType type) {
  return keys::FamilyRestaurantLevel(EnumName(type));
}

void Item::Start() {
  MetagameEventManager::OnItemArrowGreen().AddListener(this, &Item::ActiveArrowGr);
}

void Item::Init(int itemId, Slot& slot, int slotIndex, ItemType type) {
  parentSlot_ = slot;
  id_ = itemId;
  visualRenderer->setSprite(Utils::GetItemVisualById(itemId));
  if (levelText) levelText->setText(std::to_string(itemId));
  // Must be set before the level is read below, since the stored key is built from itemType_.
  itemType_ = type;
  currentItemIndex_ = slotIndex;
  levelRestaurantObjects_ = world().store().GetInt(RestaurantLevelKey(itemType_), 0);
  ActiveArrowGr();
  scrollPositionItem_ = Utils::GetItemScrollPosition();
}

void Item::ActiveArrowGr() {
  levelRestaurantObjects_ = world().store().GetInt(RestaurantLevelKey(itemType_), 0);
  arrowBtn->SetActive(TrackWouldTake(id_, levelRestaurantObjects_));
}

}  // namespace game
