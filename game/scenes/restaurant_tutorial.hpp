#pragma once
// The tutorial of the restaurant scene: open the restaurant (step 0), go down to the merge board
// (1), open a box and bring its item to the track (2, 3), open the next box and bring each piece
// to its track until the restaurant's level rises (4, 5), look at the new room (6), and back to
// the ponds (7 to 9).

namespace eng {
class Button;
class World;
}  // namespace eng

namespace game {

class ScreenScroll;

struct RestaurantTutorialParts {
  ScreenScroll& scroll;
  eng::Button& pond;  // the bottom bar's three buttons, hidden during the first steps
  eng::Button& menu;
  eng::Button& view;  // shown once the restaurant's level first rises
};

void BuildRestaurantTutorial(eng::World& world, const RestaurantTutorialParts& parts);

}  // namespace game
