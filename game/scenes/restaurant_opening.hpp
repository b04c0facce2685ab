#pragma once
// The restaurant's opening bar in both scenes. The restaurant scene shows it in the closed
// room, with the open button once the bar is full; the pond scene shows the same progress on a
// slim strip over its restaurant button, read-only, and never moves its camera for it. Each
// scene has one bar, so a coin gained counts once, in whichever scene it is gained.

#include "game/restaurant/restaurant_info.hpp"

namespace eng {
class GameObject;
}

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
// On the pond scene's canvas, above its restaurant button; hidden once the restaurant is open.
RestaurantOpenSlider& BuildOpeningStrip(eng::GameObject& canvas, const RestaurantInfoRef& info);

}  // namespace game
