#pragma once
// The game's scene names, passed to the scene switch by the buttons of each scene.

namespace game {

inline constexpr const char* kPondScene = "Pond";
inline constexpr const char* kRestaurantScene = "Restaurant";
inline constexpr const char* kFirstScene = kPondScene;

}  // namespace game
