/*
 * Holds one coin's reward from creation to payout. Awake sets it from the mean income, SetReward
 * and AddReward change it and refresh the label, and a press pays it once. The collected flag bars
 * a second payout and tells the queue to ignore the coin until it is removed.
 */
#include "game/shop/tip_coin_controller.hpp"

#include "engine/core/world.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/shop/tip_amount.hpp"
#include "game/shop/tip_payout.hpp"

namespace game {

void TipCoinController::Awake() {
  const auto first = TipOfMeanIncome(world());
  if (!first) return;  // the warning is logged; the coin holds nothing
  rewardTip = first->tip;
  world().log().Info("10% от " + first->meanIncome.ToString() + " равно " + rewardTip.ToString());
  // A mean income below 10 gives a tenth of 0, so a new coin is raised to 1.
  if (rewardTip == 0) rewardTip = 1;
  ShowReward();
}

void TipCoinController::ShowReward() {
  tipCoinText->setText(NumberFormatter::FormatBigNumber(rewardTip));
}

void TipCoinController::SetReward(const eng::BigAmount& amount) {
  rewardTip = amount;
  ShowReward();
  world().log().Info("Монетке " + gameObject().name() + " установлено " + rewardTip.ToString() +
                     " чаевых (SetReward).");
}

void TipCoinController::AddReward(const eng::BigAmount& additionalTip) {
  rewardTip += additionalTip;
  ShowReward();
}

void TipCoinController::PlayOrderParticleSystem() {
  PlayTipBurst(orderParticleSystem.get(), transform().position());
}

bool TipCoinController::IsCollected() const {
  return collected_;
}

void TipCoinController::OnPointerDown(eng::PointerEvent& event) {
  event.used = true;
  Collect();
}

void TipCoinController::Collect() {
  // Stands before the check, so another tap still plays the burst though it pays nothing.
  PlayOrderParticleSystem();
  // Once hidden the coin is paid: a second tap within the half second pays nothing.
  if (!_coinGO || collected_) return;
  collected_ = true;
  PayTip(rewardTip, floatingText.get(), transform().position());
  _coinGO->SetActive(false);
  // Removal is delayed, so the hidden coin still exists for a while and IsCollected must be asked
  // meanwhile.
  world().Destroy(gameObject(), kRemoveDelay);
}

}  // namespace game
