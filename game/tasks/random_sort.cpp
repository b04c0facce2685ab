/*
 * Collects the children of a panel, shuffles the collected pointers and writes the new order back
 * as sibling indices.
 */
#include "game/tasks/random_sort.hpp"

#include <vector>

#include "engine/core/world.hpp"
#include "game/tasks/shuffle.hpp"

namespace game {

void RandomSort::ShuffleChildren() {
  // Collected before any move, since SetSiblingIndex changes which child an index names.
  std::vector<eng::GameObject*> children;
  for (std::size_t i = 0; i < parentTransform->childCount(); ++i)
    children.push_back(&parentTransform->child(i));
  ShuffleInPlace(children, world().random());
  for (std::size_t i = 0; i < children.size(); ++i)
    children[i]->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace game
