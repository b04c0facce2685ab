#pragma once
// The restaurant scene's merge board: the board and its box in the world, the upgrade track,
// the restaurant-level bar, the countdown and the star effect on the canvas.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

class GameController;

// Builds the board under the scene's canvas; the camera shows world y 9.6 at the top of the
// screen and 100 canvas units per world unit.
GameController& BuildMergeBoard(eng::World& world, eng::GameObject& canvas);

}  // namespace game
