/*
 * Passes the area event on to each assigned pond, which compares its own price with the coins held
 * and switches its buy marker; unset references are skipped.
 */
#include "game/ponds/fishing_areal_manager.hpp"

#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/fishing_areal_controller.hpp"

namespace game {

void FishingArealManager::Start() {
  MetagameEventManager::OnActiveArea().AddListener(this,
                                                   &FishingArealManager::ActiveFishingAreaButton);
}

void FishingArealManager::ActiveFishingAreaButton() {
  for (const eng::Ref<FishingArealController>& pond : fishingArealController)
    if (pond) pond->ActiveButtonUpgrade();
}

}  // namespace game
