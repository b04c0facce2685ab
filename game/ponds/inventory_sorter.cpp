/*
 * Collects the canvas children tagged as stand panels, sorts them by tag and renumbers them as
 * siblings from 0.
 */
#include "game/ponds/inventory_sorter.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace game {

void InventorySorter::SortInventories() {
  if (!canvas) {
    world().log().Error("Canvas не задан!");
    return;
  }
  // The panels are gathered before any sibling index changes, so the child loop does not walk a
  // list that is being reordered.
  std::vector<eng::GameObject*> panels;
  for (std::size_t i = 0; i < canvas->childCount(); ++i) {
    eng::GameObject& child = canvas->child(i);
    if (child.tag().starts_with("Inventory_")) panels.push_back(&child);
  }
  std::stable_sort(panels.begin(), panels.end(),
                   [](const eng::GameObject* a, const eng::GameObject* b) {
                     return a->tag() < b->tag();  // ordinal: "Inventory_10" before "_2"
                   });
  for (std::size_t i = 0; i < panels.size(); ++i) panels[i]->SetSiblingIndex(static_cast<int>(i));
  world().log().Info("Сортировка завершена!");
}

}  // namespace game
