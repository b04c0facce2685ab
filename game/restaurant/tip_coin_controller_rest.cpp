#include "game/restaurant/tip_coin_controller_rest.hpp"

#include "engine/core/world.hpp"
#include "game/restaurant/restaurant_manager.hpp"
#include "game/shop/tip_amount.hpp"

namespace game {

void TipCoinControllerRest::Awake() {
  manager = world().FindObjectOfType<RestaurantManager>();
  WorkOutAmount();
}

void TipCoinControllerRest::Start() {
  if (manager) manager->AddTipToList(this);
}

void TipCoinControllerRest::Renew() {
  StartOver();
  WorkOutAmount();
}

void TipCoinControllerRest::WorkOutAmount() {
  // A mean that does not read as an amount leaves the coin with nothing (the warning is logged).
  if (const auto tip = TipOfMeanIncome(world())) SetAmount(tip->tip);
}

void TipCoinControllerRest::LeaveOncePaid() {
  if (manager) manager->RemoveTipFromList(this);
  const eng::Ref<RestaurantManager> restaurant = manager;
  Invoke(
      [this, restaurant] {
        if (restaurant) {
          restaurant->RemoveTipCoin(*this);
        } else {
          world().Destroy(gameObject());
        }
      },
      kRemoveDelay);
}

}  // namespace game
