#pragma once
// A short sound held in memory: mono samples in -1..1.

#include <vector>

namespace eng {

struct SoundClip {
  std::vector<float> samples;
  int sampleRate = 44100;

  float duration() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0;
  }
};

}  // namespace eng
