#pragma once
// Short effects made from enveloped tones, so the game needs no audio files.

#include <initializer_list>
#include <span>

#include "engine/audio/sound_clip.hpp"

namespace eng {

enum class Waveform { Sine, Triangle, Square, Noise };

struct ToneSpec {
  float startHz = 440;
  float endHz = 440;  // glides linearly from startHz
  float seconds = 0.1f;
  float attack = 0.005f;  // seconds of the rise; the rest decays exponentially
  float gain = 0.5f;
  Waveform wave = Waveform::Sine;
};

// Appends one tone to the clip.
void AppendTone(SoundClip& clip, const ToneSpec& tone);

// The tones one after the other.
SoundClip ToneClip(std::span<const ToneSpec> tones, int sampleRate = 44100);
inline SoundClip ToneClip(std::initializer_list<ToneSpec> tones, int sampleRate = 44100) {
  return ToneClip(std::span<const ToneSpec>(tones.begin(), tones.size()), sampleRate);
}

}  // namespace eng
