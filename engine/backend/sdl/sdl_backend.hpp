#pragma once
// The window backend: a resizable portrait window (its first size fitting the screen), its
// renderer, the fonts, the sprite and text texture caches and the sound mixer. The renderer is the
// accelerated one with vsync when the machine has a graphics device, else SDL's software renderer
// (also when the accelerated one fails, and under SDL's offscreen driver); SDL_RENDER_DRIVER names
// another. The world's log says once which renderer draws, and why. Runs a world's frame loop,
// draws single frames and saves them as PNG files. SDL stays inside: this header can be used
// without SDL's.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/sdl/backend_error.hpp"
#include "engine/render/draw_list.hpp"

union SDL_Event;

namespace eng {
class World;
}

namespace eng::sdl {

class SdlBackend {
 public:
  struct Options {
    int width = 540;
    int height = 960;
    std::string title;      // the window's; the app names its product
    bool hidden = false;    // no window on the desktop (screenshots, tests)
    bool fitScreen = true;  // a shown window's first size fits the screen's usable height
    bool vsync = true;
    bool forceSoftware = false;  // also chosen under the offscreen video driver
    bool audio = true;
  };

  // Throws BackendError when the window, the renderer or a font cannot be had. Without an
  // audio device it runs silently (the world's log says so once).
  SdlBackend();
  explicit SdlBackend(Options options);
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Steps and draws `world` at its target frame rate until the window closes or the game asks
  // to quit; the quit hooks run first. While the window is minimised or hidden the game is
  // paused (its pause hooks run once) and does not step, as a phone suspends the app; a window
  // that is uncovered shows the current frame again at once, paused or not. A frame whose drawing
  // did not change is not drawn again (the window keeps showing it), and after a few seconds
  // without input the game is drawn every other step (see IdleRate).
  void RunLoop(World& world);

  // Handles the waiting window events for `world` (F11 toggles full screen; an uncovered window
  // is drawn again); false once the window was closed (the quit hooks have run).
  bool PumpEvents(World& world);

  // Draws the world's current frame into the back buffer (not shown until Present).
  void RenderFrame(World& world);
  // The same, only when the frame's drawing differs from the last one drawn or the window asked
  // to be drawn again; returns whether it drew.
  bool RenderFrameIfChanged(World& world);
  void Present();
  // Writes the back buffer (the frame last rendered, before Present) as a PNG; false, with
  // SDL's reason in `error`, when it cannot.
  bool SavePng(const std::filesystem::path& path, std::string* error = nullptr);
  // RenderFrame, then SavePng.
  bool Screenshot(World& world, const std::filesystem::path& path, std::string* error = nullptr);

  // Resizes the window (in window coordinates); the screen follows with the resize event.
  void SetWindowSize(int width, int height);
  // Full screen on the window's display, or back to the window.
  void ToggleFullScreen();
  bool fullScreen() const;

  // Gives the world this backend's screen size and sound output (the calls above do it too).
  void Attach(World& world);

  int pixelWidth() const;
  int pixelHeight() const;
  const std::string& rendererName() const;
  bool software() const;
  // Minimised or hidden: the game is paused.
  bool paused() const;
  bool hasAudio() const;
  // Sounds playing now (plays of one clip overlap on several channels).
  int playingSounds() const;
  // Texts rasterised into textures so far, and text draws served from the cache.
  int textRasterCount() const;
  int textCacheHits() const;
  int spriteRasterCount() const;
  int spriteCacheHits() const;
  // Rounded rectangles rasterised so far, and pictures scaled once to the size they are drawn
  // at (software renderer).
  int rectRasterCount() const;
  int scaledCopyCount() const;
  const DrawList& lastDrawList() const;
  // Where a text command of the screen's draw list lands, its outline left out (screen pixels).
  Rect TextInk(const TextCommand& command);
  // Frames shown so far (each Present).
  int presentCount() const;

 private:
  struct Parts;
  void UpdateSurfaceSize();
  // Input and window events: the idle rate hears of them; window events ask for a redraw.
  void NoteEvent(const SDL_Event& event);
  void Draw(World& world, const DrawList& list, Color background);
  std::unique_ptr<Parts> parts_;
};

}  // namespace eng::sdl
