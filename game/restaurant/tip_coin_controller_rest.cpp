#include "game/restaurant/tip_coin_controller_rest.hpp"

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/presentation/floating_text.hpp"
#include "game/restaurant/pending/tip_amount.hpp"
#include "game/restaurant/restaurant_manager.hpp"

namespace game {

void TipCoinControllerRest::Awake() {
  manager = world().FindObjectOfType<RestaurantManager>();
  WorkOutAmount();
}

void TipCoinControllerRest::Start() {
  if (manager) manager->AddTipToList(this);
}

void TipCoinControllerRest::Renew() {
  collected_ = false;
  if (_coinGO) _coinGO->SetActive(true);
  rewardTip = 0;
  WorkOutAmount();
}

void TipCoinControllerRest::WorkOutAmount() {
  // A mean that does not read as an amount leaves the coin with nothing (the warning is logged).
  if (const auto tip = TipOfMeanIncome(world())) {
    rewardTip = tip->tip;
    UpdateTipText();
  }
}

void TipCoinControllerRest::SetReward(const eng::BigAmount& amount) {
  rewardTip = amount;
  UpdateTipText();
}

void TipCoinControllerRest::AddReward(const eng::BigAmount& additionalTip) {
  rewardTip += additionalTip;
  UpdateTipText();
}

void TipCoinControllerRest::UpdateTipText() {}

void TipCoinControllerRest::PlayOrderParticleSystem() {
  if (!orderParticleSystem) return;
  orderParticleSystem->transform().setPosition(transform().position());
  orderParticleSystem->Play();
}

void TipCoinControllerRest::OnPointerDown(eng::PointerEvent& event) {
  event.used = true;  // nothing under the coin reacts
  Collect();
}

void TipCoinControllerRest::Collect() {
  PlayOrderParticleSystem();
  // Once hidden the coin is paid: a second tap within the half second pays nothing.
  if (!_coinGO || collected_) return;
  collected_ = true;
  BankData::SetCoins(BankData::GetCoins() + rewardTip);
  GlobalEventManager::SendCoinsUpdated();
  if (manager) manager->RemoveTipFromList(this);
  _coinGO->SetActive(false);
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
