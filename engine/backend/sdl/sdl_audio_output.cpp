/*
 * Opens a mixer device, asking for 16-bit stereo at 44100 Hz, and plays clips on it in whatever
 * format the device reports. Play gets the converted clip from ChunkFor, then takes an idle
 * channel or, failing that, the one that has played longest. chunks_ holds, under each clip's
 * name, the bytes and the mixer chunk that points into them, so no channel may still be playing a
 * chunk when its bytes change or go.
 */
#include "engine/backend/sdl/sdl_audio_output.hpp"

#include <cmath>
#include <cstring>

#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/core/math.hpp"

namespace eng::sdl {

SdlAudioOutput::SdlAudioOutput(int channels) : channels_(channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw BackendError(SdlErrorText("no audio device"));
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    const std::string why = SdlErrorText("no audio device");
    // A constructor that throws never runs the destructor, so the subsystem is closed here, after
    // the error text has been taken.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw BackendError(why);
  }
  Mix_QuerySpec(&frequency_, &format_, &deviceChannels_);
  Mix_AllocateChannels(channels_);
  if (const char* driver = SDL_GetCurrentAudioDriver()) driver_ = driver;
}

SdlAudioOutput::~SdlAudioOutput() {
  Mix_HaltChannel(-1);
  for (auto& [name, converted] : chunks_) Mix_FreeChunk(converted.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const std::string& clipName, const SoundClip& clip) {
  Converted& c = chunks_[clipName];
  if (c.chunk && c.source == clip.samples.data() && c.sourceCount == clip.samples.size()) {
    return c.chunk;
  }
  if (c.chunk) {
    // Nothing may still play from the bytes about to be replaced.
    for (int i = 0; i < channels_; ++i) {
      if (Mix_GetChunk(i) == c.chunk) Mix_HaltChannel(i);
    }
    Mix_FreeChunk(c.chunk);
    c.chunk = nullptr;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.sampleRate, format_,
                        static_cast<Uint8>(deviceChannels_), frequency_) < 0) {
    return nullptr;
  }
  const std::size_t inBytes = clip.samples.size() * sizeof(float);
  // The conversion runs in place, so the buffer gets len_mult times the input: one second at 22050
  // Hz is 88200 bytes going in and about 176400 as 16-bit stereo at 44100 Hz.
  c.bytes.assign(inBytes * static_cast<std::size_t>(cvt.len_mult), 0);
  std::memcpy(c.bytes.data(), clip.samples.data(), inBytes);
  cvt.buf = c.bytes.data();
  cvt.len = static_cast<int>(inBytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  c.bytes.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : inBytes);
  // The chunk borrows these bytes and Mix_FreeChunk leaves them alone, so the vector must not be
  // resized while the chunk lives.
  c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
  c.source = clip.samples.data();
  c.sourceCount = clip.samples.size();
  return c.chunk;
}

int SdlAudioOutput::FreeChannel() const {
  for (int i = 0; i < channels_; ++i) {
    if (Mix_Playing(i) == 0) return i;
  }
  return -1;
}

void SdlAudioOutput::Play(const std::string& clipName, const SoundClip& clip, float volume) {
  if (clip.samples.empty()) return;
  Mix_Chunk* chunk = ChunkFor(clipName, clip);
  if (!chunk) return;
  int channel = FreeChannel();
  if (channel < 0) {
    // Every channel is busy: the oldest sound gives way.
    channel = Mix_GroupOldest(-1);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
  }
  Mix_Volume(channel, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
  Mix_PlayChannel(channel, chunk, 0);
}

}  // namespace eng::sdl
