#pragma once
// The restaurant's menu: a popup with one card per dish (picture, "x" factor, name, what unlocks
// it, the buy button with its price or "FREE") and the profit of a cycle, opened from the
// bottom bar's menu button, which carries the menu's notification dot.

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

class FoodManager;
class RestaurantProfit;
class ScreenScroll;

// Builds the popup under `canvas` and puts the menu on `menuButton`, which opens it.
FoodManager& BuildRestaurantMenu(eng::GameObject& canvas, eng::Button& menuButton,
                                 ScreenScroll& scroll, RestaurantProfit& profit);

}  // namespace game
