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
};

// The frame for a window of `windowWidth` x `windowHeight` pixels; an empty window gives an
// empty frame.
PortraitFrame FitPortraitFrame(int windowWidth, int windowHeight);

}  // namespace eng
