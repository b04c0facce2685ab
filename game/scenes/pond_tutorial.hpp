#pragma once
// The tutorial of the pond scene: the tap hint of a new game, the way to the restaurant's
// opening through the first purchase and collections (step 0), the way back to the restaurant
// during its steps, and the renovation list at the end (steps 8 and 9).

namespace eng {
class Button;
class GameObject;
class World;
}  // namespace eng

namespace game {

class ScreenScroll;

struct PondTutorialParts {
  ScreenScroll& scroll;
  eng::Button& renovation;  // shown from step 7 on
  eng::Button& fish;        // shown from step 7 on
};

void BuildPondTutorial(eng::World& world, const PondTutorialParts& parts);

}  // namespace game
