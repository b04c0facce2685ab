/*
 * Gives a shop coin its starting amount from the mean income, lets a restore replace it, and
 * removes the coin a moment after it is paid.
 */
#include "game/shop/tip_coin_controller.hpp"

#include "engine/core/world.hpp"
#include "game/shop/tip_amount.hpp"

namespace game {

void TipCoinController::Awake() {
  const auto first = TipOfMeanIncome(world());
  if (!first) return;  // the warning is logged; the coin holds nothing
  eng::BigAmount tip = first->tip;
  world().log().Info("10% от " + first->meanIncome.ToString() + " равно " + tip.ToString());
  // Integer division can leave nothing: a mean of 7 gives 70 / 100 = 0, and the coin then holds 1.
  if (tip == 0) tip = 1;
  SetAmount(tip);
}

void TipCoinController::SetReward(const eng::BigAmount& amount) {
  SetAmount(amount);
  world().log().Info("Монетке " + gameObject().name() + " установлено " + GetReward().ToString() +
                     " чаевых (SetReward).");
}

void TipCoinController::LeaveOncePaid() {
  world().Destroy(gameObject(), kRemoveDelay);
}

}  // namespace game
