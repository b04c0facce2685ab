/*
 * Maps each effect kind to a clip name and plays it through the world's sound player service.
 * Callers can use the static Play, which does nothing when there is no instance, or call PlayFx on
 * the instance. Start subscribes to the coin and pond events, whose handlers end in PlayFx as
 * well.
 */
#include "game/presentation/sound_manager.hpp"

#include "engine/audio/sound_player.hpp"
#include "engine/core/world.hpp"
#include "game/common/single_instance.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"

namespace game {

SoundManager* SoundManager::instance() {
  return InstanceOf<SoundManager>();
}

void SoundManager::Play(FxTypes fxType) {
  if (SoundManager* manager = instance()) manager->PlayFx(fxType);
}

void SoundManager::Awake() {
  ClaimSingleInstance(*this);
}

void SoundManager::Start() {
  GlobalEventManager::OnCoinCollectionTask().AddListener(this, &SoundManager::OnCoinsRose);
  MetagameEventManager::OnIdPondRenovation().AddListener(this, &SoundManager::OnPondRenovated);
}

eng::SoundPlayer& SoundManager::fxSource() const {
  return world().Service<eng::SoundPlayer>();
}

void SoundManager::PlayFx(FxTypes fxType) {
  switch (fxType) {
    case FxTypes::BUTTONPRESS:
      fxSource().PlayOneShot(buttonPress);
      return;
    case FxTypes::COINFX:
      fxSource().PlayOneShot(coinFx);
      return;
    case FxTypes::GAMEWIN:
      fxSource().PlayOneShot(gameWinFx);
      return;
  }
}

void SoundManager::OnCoinsRose(eng::BigAmount /*rise*/) {
  // Several stands paying in one frame chime once, not as loud as all of them together.
  if (world().frameCount() == lastCoinFrame_) return;
  // Only coin events pass this guard: a direct PlayFx(COINFX) in the same frame still sounds and
  // leaves the stored frame unchanged.
  lastCoinFrame_ = world().frameCount();
  PlayFx(FxTypes::COINFX);
}

// The arguments are ignored, so every pond and level plays the same clip.
void SoundManager::OnPondRenovated(int /*id*/, int /*level*/, eng::BigAmount /*rateX*/) {
  PlayFx(FxTypes::GAMEWIN);
}

}  // namespace game
