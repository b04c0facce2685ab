#include "game/ponds/fish_renovation_manager.hpp"

#include "engine/core/world.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/fish_renovation_controller.hpp"

namespace game {

void FishRenovationManager::Awake() {
  ActiveFishRenovation();
}

void FishRenovationManager::Start() {
  if (fishPopup) fishPopup->SetActive(false);
  MetagameEventManager::OnUpdatePondRenovation().AddListener(
      this, &FishRenovationManager::ActiveFishRenovation);
  MetagameEventManager::OnUpdateFishRenovation().AddListener(
      this, &FishRenovationManager::ActiveFishRenovation);
  MetagameEventManager::OnActiveArea().AddListener(this,
                                                   &FishRenovationManager::ActiveFishRenovation);
}

void FishRenovationManager::ActiveFishRenovation() {
  for (const eng::Ref<FishRenovationController>& entry : fishRenovationControllers)
    if (entry) entry->InitializationFish();
  const eng::SettingsStore& store = world().store();
  bool affordableShown = false;
  for (std::size_t i = 0; i < fishRenovationControllers.size(); ++i) {
    const eng::Ref<FishRenovationController>& entry = fishRenovationControllers[i];
    const bool bought =
        i < fishingArealN.size() && fishingArealN[i] && store.GetInt(fishingArealN[i]->name()) != 0;
    const eng::Ref<eng::GameObject> placeholder = i < bgFonFish.size() ? bgFonFish[i] : nullptr;
    if (bought) {
      if (entry) entry->gameObject().SetActive(true);
      if (placeholder) placeholder->SetActive(false);
    } else if (placeholder) {
      placeholder->SetActive(true);
    }
    if (entry && entry->gameObject().activeSelf() && entry->IsAffordableFish())
      affordableShown = true;
  }
  notifyPoint->SetActive(affordableShown);
}

}  // namespace game
