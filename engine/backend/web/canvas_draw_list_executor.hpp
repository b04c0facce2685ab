#pragma once
// Turns a frame's DrawList into pixels on the page's canvas, placing every picture as the
// desktop does: sprites drawn from SVG bitmaps made at a few sizes an octave, texts from
// bitmaps made at a whole pixel size, rounded rectangles from rasters made once per shape, all
// copied at whole pixels. A rounded rectangle that changes shape every frame (a pulsing frame)
// is drawn as a path instead: a raster a frame would cost milliseconds. The list is in pixels
// from the lower left; the canvas's origin is the top left.

#include <string>
#include <unordered_set>

#include "engine/backend/web/bitmap_cache.hpp"
#include "engine/render/clip_stack.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/rounded_rect_shape.hpp"

namespace eng {
class SpriteLibrary;
}

namespace eng::web {

class CanvasDrawListExecutor {
 public:
  CanvasDrawListExecutor();
  ~CanvasDrawListExecutor();
  CanvasDrawListExecutor(const CanvasDrawListExecutor&) = delete;
  CanvasDrawListExecutor& operator=(const CanvasDrawListExecutor&) = delete;

  // Draws the frame; false when a picture was still decoding and left out (draw it again).
  // `exact`: every rounded rectangle from its raster (a single frame, a screenshot).
  bool Execute(const DrawList& list, SpriteLibrary& library, int screenHeight, Color background,
               bool exact);

  int spriteBitmapsMade() const { return sprites_.madeCount(); }
  int textBitmapsMade() const { return texts_.madeCount(); }
  int rectBitmapsMade() const { return rects_.madeCount(); }

 private:
  // 0 while the picture decodes.
  int SpriteBitmap(const SpriteCommand& c, SpriteLibrary& library);
  void DrawSprite(const SpriteCommand& c, SpriteLibrary& library);
  void DrawRect(const RectCommand& c);
  void DrawText(const TextCommand& c);
  Rect ToTopLeft(const Rect& r) const;
  int Placeholder();

  BitmapCache sprites_;
  BitmapCache tinted_;
  BitmapCache texts_;
  BitmapCache rects_;
  int placeholder_ = 0;
  std::string key_;
  RoundedRectShape shape_;  // reused, so that a lookup allocates nothing
  int screenHeight_ = 0;
  ClipStack clips_;
  bool complete_ = true;
  bool exact_ = false;
  // Shapes drawn as paths in the last frame and this one: one seen twice in a row stays.
  std::unordered_set<std::string> pathsBefore_;
  std::unordered_set<std::string> pathsNow_;
  bool fontsReady_ = false;
};

}  // namespace eng::web
