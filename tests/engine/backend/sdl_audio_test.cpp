// Sound through SDL_mixer, and silence when there is no device.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/backend/sdl/sdl_audio_output.hpp"

#include "engine/audio/clip_synth.hpp"
#include "engine/audio/sound_player.hpp"
#include "tests/engine/backend/sdl_fixture.hpp"

namespace backend_test {
namespace {

class SdlAudioTest : public SdlBackendTest {
 protected:
  // The world's player with three short clips.
  eng::SoundPlayer& Sounds() {
    eng::SoundPlayer& sound = world().Service<eng::SoundPlayer>();
    for (const char* name : {"coin", "button", "win"})
      sound.RegisterClip(name, eng::ToneClip({{880, 880, 0.1f}}));
    return sound;
  }
  int SilenceLines(eng::LogLevel level) {
    int n = 0;
    for (const eng::LogLine& line : log().lines()) {
      n += line.level == level && line.text.find("plays silently") != std::string::npos;
    }
    return n;
  }
};

TEST_F(SdlAudioTest, PlaysOfOneClipOverlap) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::sdl::SdlBackend& b = Backend(true);
  ASSERT_TRUE(b.hasAudio());
  b.Attach(world());
  eng::SoundPlayer& sound = Sounds();
  sound.PlayOneShot("coin");
  sound.PlayOneShot("coin");
  sound.PlayOneShot("win");
  EXPECT_EQ(b.playingSounds(), 3);
  EXPECT_EQ(SilenceLines(eng::LogLevel::Info) + SilenceLines(eng::LogLevel::Warning), 0);
}

TEST_F(SdlAudioTest, WithoutADeviceTheGamePlaysSilentlyAndSaysSoOnce) {
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  eng::sdl::SdlBackend& b = Backend(true);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(b.hasAudio());
  b.RenderFrame(world());
  b.RenderFrame(world());
  eng::SoundPlayer& sound = Sounds();
  sound.PlayOneShot("coin");
  sound.PlayOneShot("button");
  EXPECT_EQ(sound.totalPlays(), 2);
  EXPECT_EQ(b.playingSounds(), 0);
  // A device was wanted: a warning, which a window's default level shows.
  EXPECT_EQ(SilenceLines(eng::LogLevel::Warning), 1);
  EXPECT_EQ(SilenceLines(eng::LogLevel::Info), 0);
  EXPECT_TRUE(log().ContainsSubstring("no audio device"));
}

// ALSA prints a dozen lines of its own on standard error when there is no sound card; the game
// says once that it plays silently instead. Where a card exists the device simply opens.
TEST_F(SdlAudioTest, OpeningTheDeviceThroughAlsaWritesNothingOnStandardError) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  const auto file = temp / "stderr.txt";
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  const int into = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(into, 0);
  dup2(into, STDERR_FILENO);
  close(into);
  try {
    eng::sdl::SdlAudioOutput output;
  } catch (const eng::sdl::BackendError&) {
    // no device: the case this is about
  }
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::ifstream in(file);
  std::stringstream written;
  written << in.rdbuf();
  EXPECT_EQ(written.str().find("ALSA lib"), std::string::npos) << written.str();
}

}  // namespace
}  // namespace backend_test
