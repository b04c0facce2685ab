#include "game/ponds/pond_renovation_manager.hpp"

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"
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
}

void PondRenovationManager::ActivePondRenovation() {
  buttonStatesPond.clear();
  for (const eng::Ref<PondRenovationController>& entry : pondRenovationControllers)
    if (entry) entry->InitializationPond();

  const eng::SettingsStore& store = world().store();
  bool affordableShown = false;
  for (std::size_t i = 0; i < pondRenovationControllers.size(); ++i) {
    const eng::Ref<PondRenovationController>& entry = pondRenovationControllers[i];
    const bool bought =
        i < fishingArealN.size() && fishingArealN[i] && store.GetInt(fishingArealN[i]->name()) != 0;
    const eng::Ref<eng::GameObject> placeholder = i < bgFonPond.size() ? bgFonPond[i] : nullptr;
    if (bought) {
      if (entry) entry->gameObject().SetActive(true);
      if (placeholder) placeholder->SetActive(false);
    } else if (placeholder) {
      placeholder->SetActive(true);
    }
    if (entry && entry->gameObject().activeSelf() && entry->IsAffordable()) affordableShown = true;
  }
  notifyPoint->SetActive(!buttonStatesPond.empty());
  if (affordableShown && store.GetInt(keys::PondLevel(1), 0) == 0 && tutorialRenov1)
    tutorialRenov1->SetActive(true);
}

}  // namespace game
