#pragma once
// Where the game's picture sits in a window of any shape: the largest 9:16 portrait rectangle,
// centred, as a phone game shows on a landscape or square screen. The window around it is a
// quiet backdrop. Any backend uses it the same way: it gives the Screen its window's size in
// pixels (Screen::FitWindow), draws the frame into Screen::frame() and the backdrop around it,
// and turns its pointer positions into the game's with Screen::WindowToScreen.

#include "engine/core/math.hpp"

namespace eng {

// The phone's shape, width by height.
inline constexpr int kPortraitWidthShare = 9;
inline constexpr int kPortraitHeightShare = 16;

struct PortraitFrame {
  int x = 0;  // pixels from the window's left edge
  int y = 0;  // pixels from the window's lower edge
  int width = 0;
  int height = 0;

  constexpr bool operator==(const PortraitFrame&) const = default;

  // A window pixel (origin lower left) in the frame's own pixels, and whether a point in the
  // frame's pixels falls on it.
  constexpr Vec2 FromWindow(Vec2 window) const {
    return {window.x - static_cast<float>(x), window.y - static_cast<float>(y)};
  }
  constexpr bool Holds(Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(width) &&
           p.y < static_cast<float>(height);
  }
};

// The frame for a window of `windowWidth` x `windowHeight` pixels; an empty window gives an
// empty frame.
PortraitFrame FitPortraitFrame(int windowWidth, int windowHeight);

}  // namespace eng
