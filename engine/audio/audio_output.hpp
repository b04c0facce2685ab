#pragma once
// Where sounds go: the window backend's mixer. Without one the game plays silently.

#include <string>

#include "engine/audio/sound_clip.hpp"

namespace eng {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts the clip at once, over whatever else is playing (plays of one clip overlap).
  // `clipName` lets the output keep a converted copy of the clip.
  virtual void Play(const std::string& clipName, const SoundClip& clip, float volume) = 0;
};

}  // namespace eng
