#include "game/restaurant/tip_coin_controller_rest.hpp"

#include "engine/core/world.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/restaurant/restaurant_manager.hpp"
#include "game/shop/tip_amount.hpp"
#include "game/shop/tip_payout.hpp"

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

void TipCoinControllerRest::UpdateTipText() {
  if (tipCoinText) tipCoinText->setText(NumberFormatter::FormatBigNumber(rewardTip));
}

void TipCoinControllerRest::PlayOrderParticleSystem() {
  PlayTipBurst(orderParticleSystem.get(), transform().position());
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
  PayTip(rewardTip, floatingText.get(), transform().position());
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
