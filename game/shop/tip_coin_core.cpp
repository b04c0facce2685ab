/*
 * Keeps a coin's amount and its text in step and turns a tap into one payment. A tap runs Collect,
 * which pays, hides the coin and leaves its removal to the derived kind; collected_ guards that
 * path until StartOver clears it.
 */
#include "game/shop/tip_coin_core.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/shop/tip_payout.hpp"

namespace game {

void TipCoinCore::SetAmount(const eng::BigAmount& amount) {
  rewardTip = amount;
  UpdateTipText();
}

void TipCoinCore::AddReward(const eng::BigAmount& additionalTip) {
  rewardTip += additionalTip;
  UpdateTipText();
}

void TipCoinCore::UpdateTipText() {
  if (tipCoinText) tipCoinText->setText(NumberFormatter::FormatBigNumber(rewardTip));
}

void TipCoinCore::StartOver() {
  collected_ = false;
  if (_coinGO) _coinGO->SetActive(true);
  // The text is not redrawn here; it changes with the next SetAmount or AddReward.
  rewardTip = 0;
}

void TipCoinCore::PlayOrderParticleSystem() {
  PlayTipBurst(orderParticleSystem.get(), transform().position());
}

void TipCoinCore::OnPointerDown(eng::PointerEvent& event) {
  event.used = true;  // nothing under the coin reacts
  Collect();
}

void TipCoinCore::Collect() {
  PlayOrderParticleSystem();
  // Once hidden the coin is paid: a second tap within the half second pays nothing.
  if (!_coinGO || collected_) return;
  // Set before paying, so that anything reacting to the payout already sees the coin as collected.
  collected_ = true;
  PayTip(rewardTip, floatingText.get(), transform().position());
  _coinGO->SetActive(false);
  LeaveOncePaid();
}

}  // namespace game
