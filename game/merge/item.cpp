#include "game/merge/item.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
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
  parentSlot = slot;
  id = itemId;
  visualRenderer->setSprite(Utils::GetItemVisualById(itemId));
  itemType = type;
  currentItemIndex = slotIndex;
  levelRestaurantObjects = world().store().GetInt(RestaurantLevelKey(itemType), 0);
  ActiveArrowGr();
  scrollPositionItem = Utils::GetItemScrollPosition();
}

void Item::ActiveArrowGr() {
  levelRestaurantObjects = world().store().GetInt(RestaurantLevelKey(itemType), 0);
  arrowBtn->SetActive(TrackWouldTake(id, levelRestaurantObjects));
}

}  // namespace game
