#pragma once
// The browser backend: the page's #game canvas (CSS size times the device pixel ratio, so it is
// sharp on a dense screen), the safe area the browser reports, touch and mouse input, Web Audio,
// and the page's lifecycle: a hidden page is a minimised window (the game pauses and the page's
// hidden handler runs at once, in the browser's own event), a page shown again resumes it.
// The entry point owns the frame loop; the browser calls nothing here between its frames.

#include <functional>
#include <memory>
#include <string>

#include "engine/render/draw_list.hpp"

namespace eng {
class World;
}

namespace eng::web {

class WebBackend {
 public:
  struct Options {
    int cssWidth = 0;   // the canvas's CSS size; 0: fit the page (the portrait game, with bars
    int cssHeight = 0;  // beside it when the page is wider than 9:16)
    std::string artFolder = "/content/art";  // in the memory file system
    // Ready only once every picture is decoded (a script's screenshots need them all); else
    // ready with the fonts, the pictures a frame needs come first and the rest while it plays.
    bool awaitAllArt = true;
  };

  // Finds #game and listens to the page; throws std::runtime_error when the page has no canvas.
  explicit WebBackend(Options options);
  ~WebBackend();
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  // The fonts loaded (and every picture decoded, when awaited): the entry point neither draws
  // nor plays a script before.
  bool ready() const;
  // The last frame drawn had everything in it (no picture was still decoding).
  bool lastFrameComplete() const;

  // Gives the world the screen (device pixels), its safe area and the sound output; the page's
  // lifecycle events go to the world attached last.
  void Attach(World& world);
  // Applies the input and resize events queued since the last call. Never blocks.
  void PumpEvents(World& world);
  // Builds the world's frame and draws it on the canvas.
  void RenderFrame(World& world);
  // The same, only when the drawing, the size or the background changed, or a picture was
  // missing from the last frame; returns whether it drew.
  bool RenderFrameIfChanged(World& world);

  // Hidden page: the entry point does not step the world.
  bool paused() const;
  // Runs when the page is hidden or left, after the game's pause hooks (the save goes out).
  void SetPageHiddenHandler(std::function<void()> handler);

  int pixelWidth() const;
  int pixelHeight() const;
  int playingSounds() const;
  int spriteBitmapsMade() const;
  int textBitmapsMade() const;
  const DrawList& lastDrawList() const;

 private:
  struct Parts;
  static void OnPage(void* self, int what);
  void Layout();
  // `exact`: a frame drawn on its own (a screenshot) has no frame before it to learn from.
  void Draw(World& world, bool exact);
  std::unique_ptr<Parts> parts_;
};

}  // namespace eng::web
