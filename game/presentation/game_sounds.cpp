/*
 * Registers each effect under its name, together with a function that builds the clip from a list
 * of tone specs. The local add helper holds the shared work, so an effect is described by its name
 * and tones alone.
 */
#include "game/presentation/game_sounds.hpp"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/audio/clip_synth.hpp"
#include "engine/audio/sound_player.hpp"

namespace game {

void RegisterGameSounds(eng::SoundPlayer& player) {
  using W = eng::Waveform;
  // Made when first played: a game without sound output synthesises nothing.
  auto add = [&](std::string_view name, std::initializer_list<eng::ToneSpec> tones) {
    // The tones are copied into a vector owned by the lambda, because the array behind an
    // initializer_list is gone by the time the clip is made. The name is likewise copied into a
    // string.
    player.RegisterClip(std::string(name), [specs = std::vector<eng::ToneSpec>(tones)] {
      return eng::ToneClip(specs);
    });
  };
  add(sounds::kButton, {{660, 880, 0.07f, 0.003f, 0.45f, W::Triangle}});
  add(sounds::kCoin,
      {{988, 988, 0.07f, 0.002f, 0.35f, W::Square}, {1319, 1319, 0.22f, 0.002f, 0.35f, W::Square}});
  // A clip can take several specs; this one passes four, where the button passes one.
  add(sounds::kWin, {{523, 523, 0.12f, 0.005f, 0.4f, W::Triangle},
                     {659, 659, 0.12f, 0.005f, 0.4f, W::Triangle},
                     {784, 784, 0.12f, 0.005f, 0.4f, W::Triangle},
                     {1047, 1047, 0.4f, 0.005f, 0.45f, W::Triangle}});
  add(sounds::kPop, {{620, 280, 0.09f, 0.002f, 0.5f, W::Sine}});
  add(sounds::kMerge, {{784, 784, 0.08f, 0.003f, 0.4f, W::Triangle},
                       {1175, 1175, 0.18f, 0.003f, 0.4f, W::Triangle}});
  add(sounds::kCrystal, {{1568, 2093, 0.3f, 0.002f, 0.35f, W::Sine}});
  add(sounds::kError, {{220, 170, 0.22f, 0.005f, 0.45f, W::Square}});
  add(sounds::kWhoosh, {{1, 1, 0.25f, 0.08f, 0.2f, W::Noise}});
}

}  // namespace game
