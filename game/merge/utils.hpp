#pragma once
// The current item family, which most item-creating operations read. It belongs to the current
// world, so a new world starts without one.

#include <string>

#include "game/merge/game_resources.hpp"

namespace game {

class Utils {
 public:
  static void InitResources(GameResourcesRef resources);
  static const GameResourcesRef& gameResources();
  // The current family's picture of a level; throws std::out_of_range past its last level.
  static const std::string& GetItemVisualById(int itemId);
  static ItemType GetItemType();
  static int GetItemIndex();
  static float GetItemScrollPosition();
};

}  // namespace game
