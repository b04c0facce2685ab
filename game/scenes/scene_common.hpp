#pragma once
// Pieces every scene of the game has.

#include "engine/core/math.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

class ScreenScroll;

// Where the world camera's position may go while the player drags it, world units.
struct CameraBounds {
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 3.5f;
};

// The scene's system object: first-run defaults and other scene-wide components.
eng::GameObject& BuildGameSystems(eng::World& world);
// The world camera, tagged "MainCamera", looking at `x`, `y`.
eng::GameObject& BuildMainCamera(eng::World& world, float x, float y, float orthographicSize);
// The world camera with a ScreenScroll on it that lets the player drag it inside `bounds`.
ScreenScroll& BuildScrollingCamera(eng::World& world, float x, float y, float orthographicSize,
                                   const CameraBounds& bounds);
// The bounds that keep a camera of this size over `art` (world units) on a portrait screen of
// the canvas's reference shape; along an axis the view does not fit in, the camera stays at the
// art's centre.
CameraBounds BoundsInside(const eng::Rect& art, float orthographicSize);
// A full-screen rectangle under `canvas` that moves with the world: it covers the canvas while
// the camera stands at `rest` (its x and y) and follows the world as the camera moves, so the
// user interface laid out under it scrolls with the world objects beside it.
eng::GameObject& BuildWorldLayer(eng::GameObject& canvas, eng::Vec2 rest);
// A rectangle under `canvas` fitted into the screen's safe area, for what must stay clear of
// notches and rounded corners (the top bar).
eng::GameObject& BuildSafeArea(eng::GameObject& canvas);

}  // namespace game
