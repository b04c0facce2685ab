#pragma once
// The game's sound effects, synthesised at start so the game ships no audio files, by the names
// its components play them under: "button", "coin", "win", "pop", "merge", "crystal", "error",
// "whoosh".

#include <string_view>

namespace eng {
class SoundPlayer;
}

namespace game {

namespace sounds {
inline constexpr std::string_view kButton = "button";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kWin = "win";
inline constexpr std::string_view kPop = "pop";
inline constexpr std::string_view kMerge = "merge";
inline constexpr std::string_view kCrystal = "crystal";
inline constexpr std::string_view kError = "error";
inline constexpr std::string_view kWhoosh = "whoosh";
}  // namespace sounds

// Registers every effect above with the player.
void RegisterGameSounds(eng::SoundPlayer& player);

}  // namespace game
