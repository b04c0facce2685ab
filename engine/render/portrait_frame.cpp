#include "engine/render/portrait_frame.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

PortraitFrame FitPortraitFrame(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {};
  const double w = windowWidth;
  const double h = windowHeight;
  const double share = static_cast<double>(kPortraitWidthShare) / kPortraitHeightShare;
  // Whole pixels: a side within a pixel of the window's is the window's, so a window already
  // at 9:16 (or a pixel off it) is filled without a sliver of backdrop.
  int width = windowWidth;
  int height = windowHeight;
  if (w / h > share) {
    width = std::clamp(static_cast<int>(std::lround(h * share)), 1, windowWidth);
  } else {
    height = std::clamp(static_cast<int>(std::lround(w / share)), 1, windowHeight);
  }
  if (windowWidth - width <= 1) width = windowWidth;
  if (windowHeight - height <= 1) height = windowHeight;
  return {(windowWidth - width) / 2, (windowHeight - height) / 2, width, height};
}

}  // namespace eng
