#pragma once
// The screen the game is shown on: its size in pixels and the safe area, set by the backend.

#include "engine/core/math.hpp"

namespace eng {

class Screen {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  // The region not covered by notches and rounded corners, in pixels (origin lower left).
  Rect safeArea() const {
    return safeArea_.width > 0 ? safeArea_ : Rect{0, 0, float(width_), float(height_)};
  }

  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void SetSafeArea(Rect area) { safeArea_ = area; }

 private:
  int width_ = 540;
  int height_ = 960;
  Rect safeArea_{};
};

}  // namespace eng
