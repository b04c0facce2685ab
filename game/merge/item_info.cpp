#include "game/merge/item_info.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "game/merge/utils.hpp"

namespace game {

ItemType ItemInfo::InitDummy(int fromSlotId, int level) {
  slotId = fromSlotId;
  itemId = level;
  itemType = Utils::GetItemType();
  currentItemIndex = Utils::GetItemIndex();
  scrollPositionItem = Utils::GetItemScrollPosition();
  visualRenderer->setSprite(Utils::GetItemVisualById(level));
  return itemType;
}

}  // namespace game
