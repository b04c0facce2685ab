/*
 * Holds the item family in use as a service of the current world and answers questions about it.
 * InitResources has to run before the getters that go through Current; gameResources may be called
 * earlier and then returns an empty reference.
 */
#include "game/merge/utils.hpp"

#include <stdexcept>

#include "engine/core/world.hpp"

namespace game {
namespace {

struct CurrentFamily {
  GameResourcesRef resources;
};

// Turns a missing family into a logic_error, so the getters do not dereference null.
const GameResources& Current() {
  const GameResourcesRef& r = Utils::gameResources();
  if (!r) throw std::logic_error("Utils: no item family has been set");
  return *r;
}

}  // namespace

void Utils::InitResources(GameResourcesRef resources) {
  eng::World::Current().Service<CurrentFamily>().resources = std::move(resources);
}

const GameResourcesRef& Utils::gameResources() {
  return eng::World::Current().Service<CurrentFamily>().resources;
}

const std::string& Utils::GetItemVisualById(int itemId) {
  const GameResources& r = Current();
  // With a levelCount of 5, levels 0 to 4 pass, while -1 and 5 throw.
  if (itemId < 0 || itemId >= r.levelCount()) {
    throw std::out_of_range("family " + r.ToString() + " has no picture for level " +
                            std::to_string(itemId));
  }
  return r.items[static_cast<std::size_t>(itemId)];
}

ItemType Utils::GetItemType() {
  return Current().itemType;
}

int Utils::GetItemIndex() {
  return Current().currentItemIndex;
}

float Utils::GetItemScrollPosition() {
  return Current().scrollPosition;
}

}  // namespace game
