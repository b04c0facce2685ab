#pragma once
// Sound through SDL_mixer: each clip converted once to the device's format, played on the
// first free channel of several, so plays of one clip overlap.

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.hpp"
#include "engine/backend/sdl/alsa_quiet.hpp"

namespace eng::sdl {

class SdlAudioOutput : public AudioOutput {
 public:
  // Opens the audio device; throws BackendError when there is none.
  explicit SdlAudioOutput(int channels = 16);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  void Play(const std::string& clipName, const SoundClip& clip, float volume) override;

  int playingChannels() const { return Mix_Playing(-1); }
  const std::string& driverName() const { return driver_; }

 private:
  struct Converted {
    const float* source = nullptr;  // the clip it was made from, to notice a replaced clip
    std::size_t sourceCount = 0;
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const std::string& clipName, const SoundClip& clip);
  int FreeChannel() const;

  AlsaQuiet alsaQuiet_;  // first: it must be in place before the device is opened
  int channels_;
  int frequency_ = 0;
  Uint16 format_ = 0;
  int deviceChannels_ = 0;
  std::string driver_;
  std::map<std::string, Converted> chunks_;
};

}  // namespace eng::sdl
