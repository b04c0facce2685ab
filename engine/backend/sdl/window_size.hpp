#pragma once
// The window's first size: portrait 9:16, as large as the preferred size but no taller than the
// screen's usable height leaves room for (the desktop's panels and the window's title bar).

namespace eng::sdl {

struct WindowSize {
  int width = 0;
  int height = 0;
};

// Room kept for a title bar, which is not known before the window is shown.
inline constexpr int kTitleBarAllowance = 48;

// `preferred` scaled down, 9:16 kept, to fit `usableWidth` x `usableHeight` (with the title
// bar); the preferred size as it is when the usable area is unknown (0 or less).
WindowSize FitPortrait(WindowSize preferred, int usableWidth, int usableHeight);

}  // namespace eng::sdl
