/*
 * Stops and clears the system before playing, so particles left from an earlier burst vanish
 * first.
 */
#include "game/presentation/play_fx.hpp"

#include "engine/render/particle_system.hpp"

namespace game {

void PlayFx::FxPlay() {
  particleSystemCoin->Stop();
  particleSystemCoin->Clear();
  particleSystemCoin->Play();
}

}  // namespace game
