/*
 * Synthesises clips from tone descriptions, one sample at a time. ToneClip appends tones in order,
 * so they follow one another instead of mixing. AppendTone restarts phase and noise for each tone,
 * then shapes what Wave returns.
 */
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
      // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives the peak, 1.
      return 4 * std::abs(phase - std::floor(phase + 0.5f)) - 1;
    case Waveform::Square:
      return phase - std::floor(phase) < 0.5f ? 0.6f : -0.6f;  // softened: squares are loud
    case Waveform::Noise:
      noise = noise * 1664525u + 1013904223u;  // fixed sequence: the same clip every start
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1;
  }
  return 0;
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
    // Summing per-sample steps keeps a slide true; multiplying the sliding hz by elapsed time
    // would double the pitch change.
    phase += hz / static_cast<float>(rate);
    phase -= std::floor(phase);
    float envelope = 1;
    if (t < tone.attack) {
      envelope = t / tone.attack;
    } else {
      // Decays towards e^-5, about 0.007, at the tone's end; the 1 ms floor keeps the divisor
      // positive however long the attack.
      envelope = std::exp(-5 * (t - tone.attack) / std::max(tone.seconds - tone.attack, 1e-3f));
    }
    // The last few milliseconds ramp to zero so that a clip never ends on a click.
    const float tail = std::min(1.0f, static_cast<float>(count - i) / (0.004f * rate));
    clip.samples.push_back(Wave(tone.wave, phase, noise) * envelope * tail * tone.gain);
  }
}

SoundClip ToneClip(std::span<const ToneSpec> tones, int sampleRate) {
  SoundClip clip;
  // Must precede the loop, as AppendTone reads the rate from the clip.
  clip.sampleRate = sampleRate;
  for (const ToneSpec& t : tones) AppendTone(clip, t);
  return clip;
}

}  // namespace eng
