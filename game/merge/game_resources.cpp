/*
 * Gives a family's readable text, its type name, with a null reference reading as empty text.
 */
#include "game/merge/game_resources.hpp"

namespace game {

std::string GameResources::ToString() const {
  return std::string(EnumName(itemType));
}

std::string FieldTextOf(const GameResourcesRef& family) {
  return family ? family->ToString() : std::string();
}

}  // namespace game
