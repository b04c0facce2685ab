#include "engine/backend/sdl/window_size.hpp"

#include <algorithm>

namespace eng::sdl {

WindowSize FitPortrait(WindowSize preferred, int usableWidth, int usableHeight) {
  if (usableWidth <= 0 || usableHeight <= 0) return preferred;
  constexpr int kSmallest = 320;  // the window's minimum height
  int height = std::min(preferred.height, usableHeight - kTitleBarAllowance);
  height = std::min(height, usableWidth * 16 / 9);
  height = std::max(height, kSmallest);
  // Whole pixels in a 9:16 ratio: a height that is a multiple of 16.
  height -= height % 16;
  return {height / 16 * 9, height};
}

}  // namespace eng::sdl
