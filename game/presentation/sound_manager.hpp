#pragma once
// The scene's one sound player: a button press, coins arriving and a level won, each a one-shot
// clip that overlaps earlier plays. Silent without an audio device, as the engine's player is.
// It answers on its own to every rise of the coin balance (one clip for the rises of one frame)
// and to every pond renovation; buttons and other parts call PlayFx.

#include <string>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
#include "game/presentation/fx_types.hpp"
#include "game/presentation/game_sounds.hpp"

namespace eng {
class SoundPlayer;
}

namespace game {

class SoundManager : public eng::Component {
  LK_COMPONENT(SoundManager)
  LK_FIELDS(buttonPress, coinFx, gameWinFx)

 public:
  // Clip names of the sound player (game_sounds.hpp).
  std::string buttonPress{sounds::kButton};
  std::string coinFx{sounds::kCoin};
  std::string gameWinFx{sounds::kWin};

  // The single instance of the current world, or null.
  static SoundManager* instance();
  // Plays the effect now, whoever else asked for one; a value of no effect does nothing.
  static void Play(FxTypes fxType);

  void PlayFx(FxTypes fxType);
  eng::SoundPlayer& fxSource() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnCoinsRose(eng::BigAmount rise);
  void OnPondRenovated(int id, int level, eng::BigAmount rateX);

  long long lastCoinFrame_ = -1;
};

}  // namespace game
