#pragma once
// The restaurant scene's merge board: the board and its box in the world; the upgrade track,
// the restaurant-level bar and the countdown on a layer that scrolls with the world; the star
// effect on the canvas.

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

class GameController;
class RestaurantBackgroundManager;
class TimerBox;

// The box countdown, made on first use on an object kept across scene loads, so that it counts
// on whichever scene is shown.
TimerBox& KeepBoxCountdown(eng::World& world);

// Builds the board with its interface laid out on `layer` as on the screen while the camera
// rests at world (0, 0), showing world y 9.6 at the top of the screen and 100 canvas units per
// world unit. The level bar and the box read the restaurant's level from `restaurant`.
GameController& BuildMergeBoard(eng::World& world, eng::GameObject& canvas, eng::GameObject& layer,
                                RestaurantBackgroundManager& restaurant);

}  // namespace game
