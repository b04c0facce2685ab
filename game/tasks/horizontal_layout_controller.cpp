/*
 * Packs the shown objects of a row into its first sibling positions, and swaps a shown object for
 * a hidden one before packing again.
 */
#include "game/tasks/horizontal_layout_controller.hpp"

#include "engine/core/game_object.hpp"

namespace game {

void HorizontalLayoutController::UpdateVisibleObjects() {
  int active = 0;
  for (const eng::Ref<eng::GameObject>& object : contentObjects) {
    // The counter gives the next position and also the number shown: with entries 0, 2 and 3
    // shown, they take positions 0, 1 and 2, and the count ends at 3.
    if (object && object->activeSelf()) object->SetSiblingIndex(active++);
  }
  for (std::size_t i = static_cast<std::size_t>(active); i < contentObjects.size(); ++i)
    if (contentObjects[i]) contentObjects[i]->SetActive(false);
}

void HorizontalLayoutController::SwapObjects(eng::GameObject& toDeactivate,
                                             eng::GameObject& toActivate) {
  if (!toDeactivate.activeSelf() || toActivate.activeSelf()) return;
  toDeactivate.SetActive(false);
  toActivate.SetActive(true);
  toActivate.SetSiblingIndex(toDeactivate.siblingIndex());
  UpdateVisibleObjects();
}

}  // namespace game
