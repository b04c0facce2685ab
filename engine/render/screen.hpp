#pragma once
// The screen the game is shown on: its size in pixels and the safe area, set by the backend.
// In a window of another shape than the phone's the screen is the portrait frame inside the
// window (see portrait_frame.hpp), and the rest of the window shows the backdrop.

#include "engine/core/math.hpp"
#include "engine/render/portrait_frame.hpp"

namespace eng {

class Screen {
 public:
  // Dark and plain, so the eye stays on the game beside it.
  static constexpr Color kBackdrop = Color::Hex(0x141D26);

  int width() const { return frame_.width; }
  int height() const { return frame_.height; }
  // The region not covered by notches and rounded corners, in pixels (origin lower left).
  Rect safeArea() const {
    return safeArea_.width > 0 ? safeArea_ : Rect{0, 0, float(frame_.width), float(frame_.height)};
  }

  // A screen that is the whole window (a phone, a test, a headless run).
  void SetSize(int width, int height) {
    windowWidth_ = width;
    windowHeight_ = height;
    frame_ = {0, 0, width, height};
  }
  // A window of any shape: the screen becomes the portrait frame centred in it.
  void FitWindow(int windowWidth, int windowHeight) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    frame_ = FitPortraitFrame(windowWidth, windowHeight);
  }
  void SetSafeArea(Rect area) { safeArea_ = area; }

  int windowWidth() const { return windowWidth_; }
  int windowHeight() const { return windowHeight_; }
  // Where the screen lies in the window, in window pixels from the lower left.
  const PortraitFrame& frame() const { return frame_; }
  // A window pixel (origin lower left) as a screen point, and whether it falls on the screen.
  Vec2 WindowToScreen(Vec2 window) const { return frame_.FromWindow(window); }
  bool InFrame(Vec2 window) const { return frame_.Holds(frame_.FromWindow(window)); }

 private:
  int windowWidth_ = 540;
  int windowHeight_ = 960;
  PortraitFrame frame_{0, 0, 540, 960};
  Rect safeArea_{};
};

}  // namespace eng
