// Sound through SDL_mixer, and silence when there is no device.

#include <gtest/gtest.h>

#include <cstdlib>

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
  int SilenceLines() {
    int n = 0;
    for (const eng::LogLine& line : log().lines()) {
      n += line.level == eng::LogLevel::Info &&
           line.text.find("plays silently") != std::string::npos;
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
  EXPECT_EQ(SilenceLines(), 0);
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
  EXPECT_EQ(SilenceLines(), 1);
  EXPECT_TRUE(log().ContainsSubstring("no audio device"));
}

}  // namespace
}  // namespace backend_test
