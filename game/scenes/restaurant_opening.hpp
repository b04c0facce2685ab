#pragma once
// The restaurant's opening bar in both scenes. The restaurant scene shows it in the closed
// room, with the open button once the bar is full; the pond scene shows the same progress on a
// slim bar inside its restaurant button, read-only, and never moves its camera for it. Each
// scene has one bar, so a coin gained counts once, in whichever scene it is gained.

#include "game/restaurant/restaurant_info.hpp"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

class ButtonRestOpen;
class RestaurantOpenSlider;
class ScreenScroll;

struct OpeningDisplay {
  RestaurantOpenSlider& slider;
  eng::GameObject& container;  // everything shown while the restaurant is closed
  ButtonRestOpen& button;
};

// In the room, on the world layer: a shade over the closed room, a sign on the door, and the
// panel with the title, the bar, the "progress / target" text and the open button.
OpeningDisplay BuildOpeningDisplay(eng::GameObject& layer, const RestaurantInfoRef& info,
                                   ScreenScroll& scroll);
// On the pond scene's restaurant button, in the bottom bar, so it covers nothing of the world: the
// button's label moves up over a bar with the "progress / target" text, and "Ready!" takes the
// bar's place once it is full. Hidden once the restaurant is open; the button's label is then
// centred as everywhere.
RestaurantOpenSlider& BuildOpeningStrip(eng::GameObject& canvas, eng::Button& restaurantButton,
                                        const RestaurantInfoRef& info);

}  // namespace game
