/*
 * Keeps the renovation list, its notify point and the tutorial hint in step with levels and
 * balances. Awake draws the list once, and from Start on each of five events runs the same full
 * refresh, which has the entries reload themselves before it decides what to show.
 */
#include "game/ponds/pond_renovation_manager.hpp"

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/pond_list_entries.hpp"
#include "game/ponds/pond_renovation_controller.hpp"

namespace game {

void PondRenovationManager::Awake() {
  ActivePondRenovation();
}

void PondRenovationManager::Start() {
  MetagameEventManager::OnUpdatePondRenovation().AddListener(
      this, &PondRenovationManager::ActivePondRenovation);
  MetagameEventManager::OnUpdateFishRenovation().AddListener(
      this, &PondRenovationManager::ActivePondRenovation);
  MetagameEventManager::OnActiveArea().AddListener(this,
                                                   &PondRenovationManager::ActivePondRenovation);
  // The prices are paid in coins and crystals: the list follows both balances.
  GlobalEventManager::OnCoinsUpdated().AddListener(this,
                                                   &PondRenovationManager::ActivePondRenovation);
  GlobalEventManager::OnCrystalsUpdated().AddListener(this,
                                                      &PondRenovationManager::ActivePondRenovation);
}

void PondRenovationManager::ActivePondRenovation() {
  // Emptied before the entries report their buyable steps again, so that a state from an earlier
  // refresh cannot keep the notify point lit.
  buttonStatesPond_.clear();
  for (const eng::Ref<PondRenovationController>& entry : pondRenovationControllers)
    if (entry) entry->InitializationPond();

  const eng::SettingsStore& store = world().store();
  // Needs the loop above to have run, since IsAffordable compares the balances with the prices
  // each entry loaded there.
  const bool affordableShown =
      ShowBoughtPondEntries(store, fishingArealN, pondRenovationControllers, bgFonPond,
                            [](PondRenovationController& entry) { return entry.IsAffordable(); });
  notifyPoint->SetActive(!buttonStatesPond_.empty());
  // The hint appears only while the level under this key is still 0; this refresh shows it but
  // does not hide it again.
  if (affordableShown && store.GetInt(firstPondLevelKey_, 0) == 0 && tutorialRenov1)
    tutorialRenov1->SetActive(true);
}

}  // namespace game
