/*
 * Fills the world's sound player with the game's effects and reads the samples of eight of them
 * back, so length, loudness and ending are measured on the data and nothing has to be played.
 */
#include "game/presentation/game_sounds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_player.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

class GameSoundsTest : public testing_support::WorldTest {};

TEST_F(GameSoundsTest, TheSynthesisedEffectsAreShortAndWithinRange) {
  eng::SoundPlayer& player = world().Service<eng::SoundPlayer>();
  game::RegisterGameSounds(player);
  namespace s = game::sounds;
  for (const std::string_view name :
       {s::kButton, s::kCoin, s::kWin, s::kPop, s::kMerge, s::kCrystal, s::kError, s::kWhoosh}) {
    const eng::SoundClip* clip = player.FindClip(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->duration(), 0.05f) << name;
    EXPECT_LT(clip->duration(), 1.0f) << name;
    float peak = 0;
    for (const float sample : clip->samples) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.1f) << name << " is audible";
    EXPECT_LE(peak, 1.0f) << name << " does not clip";
    // A clip that stopped at a higher level would jump straight to silence, which is heard as a
    // click.
    EXPECT_LT(std::abs(clip->samples.back()), 0.01f) << name << " ends without a click";
  }
}

}  // namespace
