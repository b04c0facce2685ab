/*
 * Fills the carried copy from the current family in Utils, which must therefore be the dragged
 * item's family before InitDummy runs; the caller supplies just slot and level.
 */
#include "game/merge/item_info.hpp"

#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/merge/utils.hpp"

namespace game {

ItemType ItemInfo::InitDummy(int fromSlotId, int level) {
  slotId_ = fromSlotId;
  itemId_ = level;
  itemType_ = Utils::GetItemType();
  currentItemIndex_ = Utils::GetItemIndex();
  scrollPositionItem_ = Utils::GetItemScrollPosition();
  visualRenderer->setSprite(Utils::GetItemVisualById(level));
  if (levelText) levelText->setText(std::to_string(level));
  return itemType_;
}

}  // namespace game
