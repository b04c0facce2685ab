#pragma once
// Pieces every scene of the game has.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

// The scene's system object: first-run defaults and other scene-wide components.
eng::GameObject& BuildGameSystems(eng::World& world);
// The world camera, tagged "MainCamera", looking at `x`, `y`.
eng::GameObject& BuildMainCamera(eng::World& world, float x, float y, float orthographicSize);

}  // namespace game
