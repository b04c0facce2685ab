/*
 * Keeps the fish list and its notify point current. Awake fills the list once, and Start hooks the
 * same refresh to five events, so a renovation, an area change and a new balance all go through
 * one method.
 */
#include "game/ponds/fish_renovation_manager.hpp"

#include "engine/core/world.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/fish_renovation_controller.hpp"
#include "game/ponds/pond_list_entries.hpp"

namespace game {

void FishRenovationManager::Awake() {
  ActiveFishRenovation();
}

void FishRenovationManager::Start() {
  // Hidden once at the start; ActiveFishRenovation itself does not switch the popup.
  if (fishPopup) fishPopup->SetActive(false);
  MetagameEventManager::OnUpdatePondRenovation().AddListener(
      this, &FishRenovationManager::ActiveFishRenovation);
  MetagameEventManager::OnUpdateFishRenovation().AddListener(
      this, &FishRenovationManager::ActiveFishRenovation);
  MetagameEventManager::OnActiveArea().AddListener(this,
                                                   &FishRenovationManager::ActiveFishRenovation);
  // The prices are paid in coins and crystals: the list follows both balances.
  GlobalEventManager::OnCoinsUpdated().AddListener(this,
                                                   &FishRenovationManager::ActiveFishRenovation);
  GlobalEventManager::OnCrystalsUpdated().AddListener(this,
                                                      &FishRenovationManager::ActiveFishRenovation);
}

void FishRenovationManager::ActiveFishRenovation() {
  // The entries are brought up to date first, so that the affordability test below runs on
  // refreshed ones; unset references are skipped.
  for (const eng::Ref<FishRenovationController>& entry : fishRenovationControllers)
    if (entry) entry->InitializationFish();
  notifyPoint->SetActive(ShowBoughtPondEntries(
      world().store(), fishingArealN, fishRenovationControllers, bgFonFish,
      [](FishRenovationController& entry) { return entry.IsAffordableFish(); }));
}

}  // namespace game
