/*
 * Follows a play through three traces it can leave: the count kept by the world's player, the clip
 * names noted by a recording output, and the lines in the log. The fixture registers three short
 * tones up front, so a test only has to choose whether an output is attached before it plays.
 * Comparing the traces shows that a play is counted even when nobody hears it, while an unknown
 * name is logged and not counted.
 */
#include "engine/audio/sound_player.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/clip_synth.hpp"
#include "engine/core/world.hpp"
#include "tests/support/world_fixture.hpp"

namespace eng {
namespace {

class RecordingOutput : public AudioOutput {
 public:
  std::vector<std::string> played;
  void Play(const std::string& clipName, const SoundClip&, float) override {
    played.push_back(clipName);
  }
};

class SoundPlayerTest : public testing_support::WorldTest {
 protected:
  SoundPlayerTest() {
    for (const char* name : {"coin", "button", "win"})
      sound().RegisterClip(name, ToneClip({{880, 880, 0.1f}}));
  }
  SoundPlayer& sound() { return world().Service<SoundPlayer>(); }
  int InfoLinesAboutSilence() {
    int n = 0;
    for (const LogLine& line : log().lines()) {
      // The condition adds 0 or 1, so only lines that match in both level and text are counted.
      n += line.level == LogLevel::Info && line.text.find("plays silently") != std::string::npos;
    }
    return n;
  }
};

TEST_F(SoundPlayerTest, WithoutAnOutputTheGamePlaysSilentlyAndSaysSoOnce) {
  sound().PlayOneShot("coin");
  sound().PlayOneShot("coin");
  sound().PlayOneShot("button");
  EXPECT_EQ(sound().PlayCount("coin"), 2);
  EXPECT_EQ(sound().totalPlays(), 3);
  EXPECT_EQ(InfoLinesAboutSilence(), 1);
  EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

TEST_F(SoundPlayerTest, PlaysReachTheOutputWhileItLives) {
  auto output = std::make_shared<RecordingOutput>();
  sound().SetOutput(output);
  sound().PlayOneShot("coin");
  sound().PlayOneShot("coin");
  EXPECT_EQ(output->played, (std::vector<std::string>{"coin", "coin"}));
  sound().setMuted(true);
  // A muted play still counts, but the output keeps just its two earlier names.
  sound().PlayOneShot("win");
  EXPECT_EQ(output->played.size(), 2u);
  EXPECT_EQ(sound().PlayCount("win"), 1);
  sound().setMuted(false);
  // The player must not keep the output alive by itself: once this pointer lets go, the next play
  // is expected to log the silence.
  output.reset();  // the backend went away: silence, not a crash
  sound().PlayOneShot("win");
  EXPECT_EQ(InfoLinesAboutSilence(), 1);
}

TEST_F(SoundPlayerTest, UnknownClipsWarnOncePerNameAndRegisteredOnesPlay) {
  sound().PlayOneShot("fanfare");
  sound().PlayOneShot("fanfare");
  EXPECT_EQ(log().CountText("Sound: no clip named 'fanfare'"), 1);
  EXPECT_EQ(sound().PlayCount("fanfare"), 0);
  sound().RegisterClip("fanfare", SoundClip{{0.1f, 0.2f}, 8000});
  sound().PlayOneShot("fanfare");
  EXPECT_EQ(sound().PlayCount("fanfare"), 1);
}

TEST_F(SoundPlayerTest, ARecipeIsMadeOnceAndOnlyWhenAClipIsHeard) {
  int made = 0;
  // The recipe writes to a local of this test, so it must not run after the body ends.
  sound().RegisterClip("chime", std::function<SoundClip()>([&made] {
                         ++made;
                         return ToneClip({{1000, 1000, 0.05f}});
                       }));
  EXPECT_TRUE(sound().HasClip("chime"));
  sound().PlayOneShot("chime");  // silent: counted, nothing made
  EXPECT_EQ(sound().PlayCount("chime"), 1);
  EXPECT_EQ(made, 0);
  auto output = std::make_shared<RecordingOutput>();
  sound().SetOutput(output);
  sound().PlayOneShot("chime");
  sound().PlayOneShot("chime");
  EXPECT_EQ(output->played, (std::vector<std::string>{"chime", "chime"}));
  ASSERT_NE(sound().FindClip("chime"), nullptr);
  EXPECT_GT(sound().FindClip("chime")->samples.size(), 0u);
  // Two heard plays and two lookups all share the one clip that was made.
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace eng
