#pragma once
// The way between the scenes: a button in the bottom bar that switches to another scene
// through the scene's SceneTransition.

#include <string>

#include "game/scenes/ui_kit.hpp"

namespace eng {
class Button;
class GameObject;
class World;
}  // namespace eng

namespace game {

class SceneTransition;

// Drawn over every other canvas.
inline constexpr int kFadeCanvasOrder = 100;

// The scene's SceneTransition with its full-screen fade image on a canvas of its own.
SceneTransition& BuildSceneTransition(eng::World& world);
// A button in a bottom corner that loads `targetScene`; it uses the scene's SceneTransition
// and builds one when the scene has none yet.
eng::Button& BuildSceneSwitchButton(eng::GameObject& canvas, const std::string& targetScene,
                                    const std::string& label,
                                    ui::Anchor corner = ui::Anchor::BottomRight);

}  // namespace game
