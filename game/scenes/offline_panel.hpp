#pragma once
// The welcome-back panel: what the stands earned while the game was closed, and the button that
// collects it.

namespace eng {
class World;
}

namespace game {

class OfflineEarnings;

// Over the scene's canvases, under the scene-switch fade.
inline constexpr int kOfflineCanvasOrder = 50;

// The scene's OfflineEarnings with its panel (hidden until there is something to offer) and a
// short "+amount" note that shows for two seconds once the coins are collected.
OfflineEarnings& BuildOfflineEarningsPanel(eng::World& world);

}  // namespace game
