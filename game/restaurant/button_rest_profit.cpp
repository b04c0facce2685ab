/*
 * A tap restarts the coin burst, collects the profit and then starts the timer for the next cycle.
 */
#include "game/restaurant/button_rest_profit.hpp"

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "game/restaurant/restaurant_profit.hpp"
#include "game/restaurant/timer_rest_profit.hpp"

namespace game {

void ButtonRestProfit::OnPointerClick(eng::PointerEvent& /*event*/) {
  CollectProfit();
}

void ButtonRestProfit::CollectProfit() {
  // Stopping and clearing first drops coins left from an earlier tap, so Play begins afresh.
  particleSystemCoin->Stop();
  particleSystemCoin->Clear();
  particleSystemCoin->Play();
  restaurantProfit->GetProfitButton();
  timerRestProfit->StartTimer();
}

std::optional<bool> ButtonRestProfit::InspectInteractable() const {
  return gameObject().activeInHierarchy();
}

}  // namespace game
