/*
 * Handle takes an event through two stages. Quit and window events come first: they set the
 * minimised and hidden flags, from which UpdatePause derives the pause, or end at once with an
 * outcome for the caller. Everything else gets through only while not paused, and pointer and
 * wheel input is queued in the world's Input service. Mouse and fingers share one pointer, so
 * mouseDown_ and primaryFingerDown_ are not both true at a time. SetSurface has to supply the
 * surface's measures before positions can be converted.
 */
#include "engine/backend/sdl/sdl_event_router.hpp"

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"

namespace eng::sdl {

void SdlEventRouter::SetSurface(Vec2 pixelsPerPoint, int pixelWidth, int pixelHeight,
                                PortraitFrame frame) {
  pixelsPerPoint_ = pixelsPerPoint;
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  frame_ = frame;
}

Vec2 SdlEventRouter::MousePixels(int x, int y) const {
  const float px = static_cast<float>(x) * pixelsPerPoint_.x;
  const float py = static_cast<float>(y) * pixelsPerPoint_.y;
  // SDL counts y downwards and the game upwards, so y is flipped after scaling: with 2 pixels per
  // point and a height of 1200, y = 100 becomes 1200 - 200 = 1000.
  return frame_.FromWindow({px, static_cast<float>(pixelHeight_) - py});
}

Vec2 SdlEventRouter::FingerPixels(float x, float y) const {
  // SDL gives finger positions as fractions of the window, so the surface's size alone scales
  // them: y = 0.25 on 800 pixels becomes 0.75 * 800 = 600.
  return frame_.FromWindow(
      {x * static_cast<float>(pixelWidth_), (1 - y) * static_cast<float>(pixelHeight_)});
}

void SdlEventRouter::UpdatePause(World& world) {
  const bool shouldPause = minimised_ || hidden_;
  // A window minimised and then hidden sends one pause, and the resume waits until both flags are
  // clear.
  if (shouldPause == paused_) return;
  paused_ = shouldPause;
  // A finger that was down when the game went away is lifted, so no hold outlives the pause.
  if (paused_) ReleasePointer(world);
  world.SendApplicationPause(paused_);
}

void SdlEventRouter::ReleasePointer(World& world) {
  if (!mouseDown_ && !primaryFingerDown_) return;
  Input& input = world.Service<Input>();
  // No event position is at hand here, so the pointer is lifted where Input last had it.
  input.QueuePointerUp(input.mousePosition());
  input.SetTouchCount(0);
  mouseDown_ = false;
  primaryFingerDown_ = false;
  fingers_.clear();
}

SdlEventRouter::Outcome SdlEventRouter::Handle(const SDL_Event& e, World& world) {
  switch (e.type) {
    case SDL_QUIT:
      world.SendApplicationQuit();
      return Outcome::Closed;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          world.SendApplicationQuit();
          return Outcome::Closed;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_HIDDEN:
          hidden_ = true;
          break;
        case SDL_WINDOWEVENT_SHOWN:
          hidden_ = false;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          return Outcome::Resized;
        case SDL_WINDOWEVENT_EXPOSED:
          return Outcome::Exposed;
        default:
          return Outcome::Handled;
      }
      UpdatePause(world);
      return Outcome::Handled;
    default:
      break;
  }
  // A held pointer was lifted when the pause began, so its real release can be dropped here.
  if (paused_) return Outcome::Handled;

  switch (e.type) {
    case SDL_KEYDOWN:
      // Key repeats are ignored, so holding F11 toggles once.
      if (e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) return Outcome::ToggleFullScreen;
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // For a flipped wheel SDL reports the values negated; this turns them back.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      world.Service<Input>().QueueScroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      // Fingers come as finger events; SDL's copies of them as mouse events are dropped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (primaryFingerDown_ || mouseDown_) break;
      if (!frame_.Holds(MousePixels(e.button.x, e.button.y))) break;  // the backdrop
      mouseDown_ = true;
      world.Service<Input>().QueuePointerDown(MousePixels(e.button.x, e.button.y));
      world.Service<Input>().SetTouchCount(1);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || primaryFingerDown_) break;
      world.Service<Input>().QueuePointerMove(MousePixels(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      // A press that was ignored, as on the backdrop or while a finger leads, must not produce a
      // release.
      if (!mouseDown_) break;
      mouseDown_ = false;
      world.Service<Input>().QueuePointerUp(MousePixels(e.button.x, e.button.y));
      world.Service<Input>().SetTouchCount(0);
      break;
    case SDL_FINGERDOWN: {
      if (!frame_.Holds(FingerPixels(e.tfinger.x, e.tfinger.y))) break;  // the backdrop
      fingers_.insert(e.tfinger.fingerId);
      Input& input = world.Service<Input>();
      input.SetTouchCount(static_cast<int>(fingers_.size()));
      // Further fingers only raise the touch count; the one that took the pointer keeps it until
      // it lifts or the game pauses.
      if (!primaryFingerDown_ && !mouseDown_) {
        primaryFingerDown_ = true;
        primaryFinger_ = e.tfinger.fingerId;
        input.QueuePointerDown(FingerPixels(e.tfinger.x, e.tfinger.y));
      }
      break;
    }
    case SDL_FINGERMOTION:
      if (primaryFingerDown_ && e.tfinger.fingerId == primaryFinger_) {
        world.Service<Input>().QueuePointerMove(FingerPixels(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_FINGERUP: {
      fingers_.erase(e.tfinger.fingerId);
      Input& input = world.Service<Input>();
      input.SetTouchCount(static_cast<int>(fingers_.size()));
      if (primaryFingerDown_ && e.tfinger.fingerId == primaryFinger_) {
        primaryFingerDown_ = false;
        input.QueuePointerUp(FingerPixels(e.tfinger.x, e.tfinger.y));
      }
      break;
    }
    default:
      break;
  }
  return Outcome::Handled;
}

}  // namespace eng::sdl
