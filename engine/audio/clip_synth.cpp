#include "engine/audio/clip_synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace eng {
namespace {

float Wave(Waveform wave, float phase, std::uint32_t& noise) {
  constexpr float kTau = 2 * std::numbers::pi_v<float>;
  switch (wave) {
    case Waveform::Sine:
      return std::sin(kTau * phase);
    case Waveform::Triangle:
      return 4 * std::abs(phase - std::floor(phase + 0.5f)) - 1;
    case Waveform::Square:
      return phase - std::floor(phase) < 0.5f ? 0.6f : -0.6f;  // softened: squares are loud
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;  // fixed sequence: the same clip every start
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1;
  }
  return 0;
}

SoundClip Notes(int rate, std::initializer_list<ToneSpec> tones) {
  SoundClip clip;
  clip.sampleRate = rate;
  for (const ToneSpec& t : tones) AppendTone(clip, t);
  return clip;
}

}  // namespace

void AppendTone(SoundClip& clip, const ToneSpec& tone) {
  const int rate = clip.sampleRate;
  const int count = static_cast<int>(tone.seconds * static_cast<float>(rate));
  std::uint32_t noise = 0x2545f491u;
  float phase = 0;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    const float progress = static_cast<float>(i) / static_cast<float>(count);
    const float hz = tone.startHz + (tone.endHz - tone.startHz) * progress;
    phase += hz / static_cast<float>(rate);
    phase -= std::floor(phase);
    float envelope = 1;
    if (t < tone.attack) {
      envelope = t / tone.attack;
    } else {
      envelope = std::exp(-5 * (t - tone.attack) / std::max(tone.seconds - tone.attack, 1e-3f));
    }
    // The last few milliseconds ramp to zero so that a clip never ends on a click.
    const float tail = std::min(1.0f, static_cast<float>(count - i) / (0.004f * rate));
    clip.samples.push_back(Wave(tone.wave, phase, noise) * envelope * tail * tone.gain);
  }
}

std::vector<std::pair<std::string, SoundClip>> SynthesizeDefaultClips(int rate) {
  using W = Waveform;
  std::vector<std::pair<std::string, SoundClip>> clips;
  clips.emplace_back("button", Notes(rate, {{660, 880, 0.07f, 0.003f, 0.45f, W::Triangle}}));
  clips.emplace_back("coin", Notes(rate, {{988, 988, 0.07f, 0.002f, 0.35f, W::Square},
                                          {1319, 1319, 0.22f, 0.002f, 0.35f, W::Square}}));
  clips.emplace_back("win", Notes(rate, {{523, 523, 0.12f, 0.005f, 0.4f, W::Triangle},
                                         {659, 659, 0.12f, 0.005f, 0.4f, W::Triangle},
                                         {784, 784, 0.12f, 0.005f, 0.4f, W::Triangle},
                                         {1047, 1047, 0.4f, 0.005f, 0.45f, W::Triangle}}));
  clips.emplace_back("pop", Notes(rate, {{620, 280, 0.09f, 0.002f, 0.5f, W::Sine}}));
  clips.emplace_back("merge", Notes(rate, {{784, 784, 0.08f, 0.003f, 0.4f, W::Triangle},
                                           {1175, 1175, 0.18f, 0.003f, 0.4f, W::Triangle}}));
  clips.emplace_back("crystal", Notes(rate, {{1568, 2093, 0.3f, 0.002f, 0.35f, W::Sine}}));
  clips.emplace_back("error", Notes(rate, {{220, 170, 0.22f, 0.005f, 0.45f, W::Square}}));
  clips.emplace_back("whoosh", Notes(rate, {{1, 1, 0.25f, 0.08f, 0.2f, W::Noise}}));
  return clips;
}

}  // namespace eng
