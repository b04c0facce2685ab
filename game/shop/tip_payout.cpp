/*
 * Plays a tapped coin's burst and credits its amount; the burst and the floating text are both
 * optional, and the payment goes through without them.
 */
#include "game/shop/tip_payout.hpp"

#include "engine/render/particle_system.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/presentation/floating_text.hpp"

namespace game {

void PlayTipBurst(eng::ParticleSystem* burst, eng::Vec3 at) {
  if (!burst) return;
  burst->transform().setPosition(at);
  burst->Play();
}

void PayTip(const eng::BigAmount& amount, FloatingText* rising, eng::Vec3 at) {
  // The new total is set before the announcement, so a listener that reads the coins back gets it.
  BankData::SetCoins(BankData::GetCoins() + amount);
  GlobalEventManager::SendCoinsUpdated();
  if (rising) rising->ShowText("+" + NumberFormatter::FormatBigNumber(amount), at);
}

}  // namespace game
