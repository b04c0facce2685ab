/*
 * Named colours shared by the scene builders for panels, buttons, labels and bursts, so a change
 * here reaches each place that uses the name.
 */
#pragma once
// The game's colours.

#include "engine/core/math.hpp"

namespace game::palette {

// Hex values are written 0xRRGGBB: 0x2E86C1 is red 46, green 134, blue 193.
inline constexpr eng::Color kWater = eng::Color::Hex(0x2E86C1);
inline constexpr eng::Color kWaterLight = eng::Color::Hex(0x5DADE2);
inline constexpr eng::Color kGrass = eng::Color::Hex(0x58D68D);
inline constexpr eng::Color kGrassDark = eng::Color::Hex(0x239B56);
inline constexpr eng::Color kSand = eng::Color::Hex(0xF5CBA7);
inline constexpr eng::Color kWood = eng::Color::Hex(0xA0522D);
inline constexpr eng::Color kGold = eng::Color::Hex(0xF4D03F);
inline constexpr eng::Color kCrystal = eng::Color::Hex(0xA569BD);
inline constexpr eng::Color kAlert = eng::Color::Hex(0xE74C3C);
inline constexpr eng::Color kInk = eng::Color::Hex(0x1B2631);
inline constexpr eng::Color kWhite = eng::Color::White();
inline constexpr eng::Color kDim = eng::Color(0, 0, 0, 0.55f);  // behind popups

}  // namespace game::palette
