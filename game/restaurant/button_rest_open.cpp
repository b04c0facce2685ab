/*
 * A tap sends the tutorial step if it is still due, stores the restaurant as open, then starts it
 * and replays the coin particles.
 */
#include "game/restaurant/button_rest_open.hpp"

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/tutorial_steps.hpp"
#include "game/restaurant/restaurant_manager.hpp"

namespace game {

void ButtonRestOpen::OnPointerClick(eng::PointerEvent& /*event*/) {
  OpenRestaurant();
}

void ButtonRestOpen::OpenRestaurant() {
  eng::SettingsStore& store = world().store();
  // A missing step reads as 0 and sends; a stored 1 or more does not.
  if (store.GetInt(keys::kTutorialStep, 0) <= 0)
    MetagameEventManager::SendTutorialStep(kTutorialRestaurantOpenedStep);
  store.SetInt(keys::kRestaurantOpen, 1);
  store.Save();
  restaurantManager->StartRestaurant();
  // Emptied before playing, so a repeated tap restarts the effect.
  particleSystemCoin->Stop();
  particleSystemCoin->Clear();
  particleSystemCoin->Play();
}

std::optional<bool> ButtonRestOpen::InspectInteractable() const {
  return gameObject().activeInHierarchy();
}

}  // namespace game
