/*
 * Hands clips to the page under numeric ids, then plays them by id; an empty clip or one without a
 * sample rate is ignored.
 */
#include "engine/backend/web/web_audio_output.hpp"

#include "engine/backend/web/canvas_api.hpp"
#include "engine/core/math.hpp"

namespace eng::web {

void WebAudioOutput::Play(const std::string& clipName, const SoundClip& clip, float volume) {
  if (clip.samples.empty() || clip.sampleRate <= 0) return;
  Copied& copied = clips_[clipName];
  if (copied.id == 0 || copied.source != clip.samples.data() ||
      copied.count != clip.samples.size()) {
    // A replaced clip keeps its id and is sent again under it; ids start at 1, so 0 marks a name
    // not yet copied.
    if (copied.id == 0) copied.id = nextId_++;
    lkweb_audio_clip(copied.id, clip.samples.data(), static_cast<int>(clip.samples.size()),
                     clip.sampleRate);
    copied.source = clip.samples.data();
    copied.count = clip.samples.size();
  }
  lkweb_audio_play(copied.id, Clamp01(volume), voices_);
}

int WebAudioOutput::playingVoices() const {
  return lkweb_audio_playing();
}

}  // namespace eng::web
