#pragma once
// Turns SDL's events into the game's: the mouse and fingers into the pointer, the wheel into
// scroll notches, minimising or hiding the window into the application pause (once; losing the
// focus does not pause: an idle game runs beside other windows), closing into the application
// quit. F11 and an uncovered window are passed on to the backend. Positions are the screen's:
// in a window wider or taller than the phone's shape the screen is the portrait frame inside
// it, and a press on the backdrop around it reaches nothing.

#include <SDL.h>

#include <set>

#include "engine/core/math.hpp"
#include "engine/render/portrait_frame.hpp"

namespace eng {
class World;
}

namespace eng::sdl {

class SdlEventRouter {
 public:
  enum class Outcome { Handled, Resized, Closed, Exposed, ToggleFullScreen };

  // Pixels of the drawing surface per window coordinate (above 1 on high-density screens) and
  // the surface's size, to turn SDL's top-left coordinates into the game's bottom-left ones;
  // `frame` is where the screen lies on the surface.
  void SetSurface(Vec2 pixelsPerPoint, int pixelWidth, int pixelHeight, PortraitFrame frame);

  Outcome Handle(const SDL_Event& event, World& world);

  // Paused by the window (minimised or hidden): the loop stops stepping the game.
  bool paused() const { return paused_; }

 private:
  void UpdatePause(World& world);
  void ReleasePointer(World& world);
  Vec2 MousePixels(int x, int y) const;
  Vec2 FingerPixels(float x, float y) const;

  Vec2 pixelsPerPoint_{1, 1};
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  PortraitFrame frame_{};
  bool minimised_ = false;
  bool hidden_ = false;
  bool paused_ = false;
  bool mouseDown_ = false;
  std::set<SDL_FingerID> fingers_;
  SDL_FingerID primaryFinger_ = 0;
  bool primaryFingerDown_ = false;
};

}  // namespace eng::sdl
