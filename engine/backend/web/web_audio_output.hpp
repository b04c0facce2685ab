#pragma once
// Sound through the page's Web Audio: each clip copied into the page once, plays overlapping on
// up to `voices` at a time (the oldest gives way). The browser lets sound start only after the
// first touch or click; plays asked for before it are dropped, not saved up.

#include <cstddef>
#include <map>
#include <string>

#include "engine/audio/audio_output.hpp"

namespace eng::web {

class WebAudioOutput : public AudioOutput {
 public:
  explicit WebAudioOutput(int voices = 16) : voices_(voices) {}

  void Play(const std::string& clipName, const SoundClip& clip, float volume) override;

  int playingVoices() const;

 private:
  struct Copied {
    int id = 0;
    const float* source = nullptr;  // the clip it was copied from, to notice a replaced clip
    std::size_t count = 0;
  };

  int voices_;
  int nextId_ = 1;
  std::map<std::string, Copied> clips_;
};

}  // namespace eng::web
