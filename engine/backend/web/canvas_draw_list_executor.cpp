/*
 * Replays a draw list through the lkweb canvas calls. Execute sets the frame's state, opens the
 * frame, lets DispatchDrawList hand over the commands and clip changes, then closes it. Sprites,
 * texts and rounded rectangles share one pattern: build a key, look it up in a cache, make the
 * bitmap on a miss, draw it by handle. The draw methods read screenHeight_, exact_ and
 * fontsReady_, so Execute must set these before dispatching. A picture still decoding or fonts not
 * yet loaded clear complete_, which tells the caller to draw the frame again.
 */
#include "engine/backend/web/canvas_draw_list_executor.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/backend/web/canvas_api.hpp"
#include "engine/backend/web/raster_size.hpp"
#include "engine/backend/web/rounded_rect_raster.hpp"
#include "engine/render/draw_list_dispatch.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/text_placement.hpp"

namespace eng::web {
namespace {

// Clamping first keeps out-of-range colours within a byte; halves round up, so 0.5 gives 127.5 and
// then 128.
int Channel(float v) {
  return static_cast<int>(std::lround(Clamp01(v) * 255));
}

void SetClip(const std::optional<PixelRect>& clip) {
  if (clip) {
    lkweb_clip(1, clip->x, clip->y, clip->width, clip->height);
  } else {
    lkweb_clip(0, 0, 0, 0, 0);
  }
}

// At whole pixels, cut as the desktop cuts them, so that both put a picture on the same pixels.
void Copy(int handle, const Rect& at, int alpha) {
  // The casts drop the fraction toward zero: 10.7 becomes 10 and -0.5 becomes 0.
  lkweb_draw_bitmap(handle, static_cast<int>(at.x), static_cast<int>(at.y),
                    static_cast<int>(at.width), static_cast<int>(at.height), alpha);
}

}  // namespace

// The page's canvases count in the tab's memory: budgets well inside what a phone allows.
CanvasDrawListExecutor::CanvasDrawListExecutor()
    : sprites_(4096, 32u << 20),
      tinted_(1024, 8u << 20),
      texts_(1024, 12u << 20),
      rects_(4096, 8u << 20) {}

CanvasDrawListExecutor::~CanvasDrawListExecutor() {
  if (placeholder_ > 0) lkweb_release(placeholder_);
}

// Flips the y axis and moves the anchor from the lower to the upper edge: on a screen 100 high, y
// 10 with height 20 becomes 100 - 30 = 70.
Rect CanvasDrawListExecutor::ToTopLeft(const Rect& r) const {
  return {r.x, static_cast<float>(screenHeight_) - (r.y + r.height), r.width, r.height};
}

// Made on first need and shared by the sprites that cannot be drawn; it lies outside the caches,
// so the destructor releases it.
int CanvasDrawListExecutor::Placeholder() {
  if (placeholder_ == 0) placeholder_ = lkweb_placeholder_bitmap();
  return placeholder_;
}

bool CanvasDrawListExecutor::Execute(const DrawList& list, SpriteLibrary& library, int screenHeight,
                                     Color background, bool exact) {
  screenHeight_ = screenHeight;
  exact_ = exact;
  complete_ = true;
  // Text drawn before the font has come would be kept in another face.
  if (!fontsReady_) fontsReady_ = lkweb_ready() != 0;
  lkweb_begin_frame(Channel(background.r), Channel(background.g), Channel(background.b));
  DispatchDrawList(list, screenHeight, clips_,
                   Overloaded{[&](const SpriteCommand& c) { DrawSprite(c, library); },
                              [&](const RectCommand& c) { DrawRect(c); },
                              [&](const TextCommand& c) { DrawText(c); }},
                   SetClip);
  lkweb_end_frame();
  // What was drawn as a path in this frame becomes the "before" of the next one; clearing the
  // other set lets it start empty.
  std::swap(pathsBefore_, pathsNow_);
  pathsNow_.clear();
  return complete_;
}

// Returns the plain or tinted bitmap for the command, making it if needed. It divides by the
// native size, so it relies on the library giving available sprites a size above zero.
int CanvasDrawListExecutor::SpriteBitmap(const SpriteCommand& c, SpriteLibrary& library) {
  const SpriteInfo& info = library.Find(c.sprite);
  if (!info.available) return Placeholder();
  // Kept to its aspect, large enough for the longer drawn side.
  const float scale = std::max(c.dest.width / info.nativeSize.x, c.dest.height / info.nativeSize.y);
  const float longest = std::max(info.nativeSize.x, info.nativeSize.y);
  const int raster = RasterSize(longest * scale);
  key_.assign(info.file.native());
  key_ += '#';
  key_ += std::to_string(raster);
  const Bitmap* plain = sprites_.Find(key_);
  if (!plain) {
    // The longer side gets exactly the raster size and the other follows. A 100 by 50 picture
    // drawn at 200 by 100 asks for 200, RasterSize steps that up to 216, and the bitmap is 216 by
    // 108.
    const float k = static_cast<float>(raster) / longest;
    const int w = std::max(1, static_cast<int>(std::lround(info.nativeSize.x * k)));
    const int h = std::max(1, static_cast<int>(std::lround(info.nativeSize.y * k)));
    const int made =
        lkweb_sprite_bitmap(info.file.c_str(), w, h, info.nativeSize.x, info.nativeSize.y);
    // Zero is not cached, so the next frame asks again; a negative result marks the sprite broken
    // instead.
    if (made == 0) {
      complete_ = false;  // still decoding: drawn in a later frame
      return 0;
    }
    if (made < 0) {
      library.MarkBroken(c.sprite, "the browser cannot draw it");
      return Placeholder();
    }
    plain = &sprites_.Insert(key_, Bitmap{made, w, h});
  }
  // Compared after rounding to bytes, so a tint that is nearly white also uses the plain bitmap.
  // Alpha plays no part here: DrawSprite applies it when drawing.
  const int r = Channel(c.tint.r), g = Channel(c.tint.g), b = Channel(c.tint.b);
  if (r == 255 && g == 255 && b == 255) return plain->handle;
  // A tinted copy is made from the plain bitmap, so a colour that changes every frame costs a
  // copy, never a new rasterisation of the picture.
  for (const int n : {r, g, b}) key_ += ',' + std::to_string(n);
  // The key now extends the plain one, as in "#216,255,0,0" after the file name, so each size and
  // colour has its own entry.
  if (const Bitmap* found = tinted_.Find(key_)) return found->handle;
  const int tinted = lkweb_tinted_bitmap(plain->handle, r, g, b);
  if (tinted <= 0) return plain->handle;
  return tinted_.Insert(key_, Bitmap{tinted, plain->width, plain->height}).handle;
}

void CanvasDrawListExecutor::DrawSprite(const SpriteCommand& c, SpriteLibrary& library) {
  if (c.dest.width <= 0 || c.dest.height <= 0 || c.tint.a <= 0) return;
  const int handle = SpriteBitmap(c, library);
  if (handle == 0) return;
  const Rect at = ToTopLeft(c.dest);
  const int alpha = Channel(c.tint.a);
  // Only upright sprites are copied at whole pixels; turned or flipped ones keep their fractional
  // position and size.
  if (c.rotation == 0 && !c.flipX && !c.flipY) {
    Copy(handle, at, alpha);
    return;
  }
  // The list turns counter-clockwise with y up; the canvas turns clockwise with y down.
  const double radians = -static_cast<double>(c.rotation) * std::numbers::pi / 180.0;
  lkweb_draw_bitmap_turned(handle, at.x, at.y, at.width, at.height, radians, c.flipX, c.flipY,
                           alpha);
}

void CanvasDrawListExecutor::DrawRect(const RectCommand& c) {
  const Rect r = ToTopLeft(c.dest);
  const bool outlined = c.outline.a > 0 && c.outlineWidth > 0;
  if (c.cornerRadius <= 0 && !outlined) {
    // A plain rectangle is filled where it lies; the canvas smooths its edges by coverage.
    if (!(r.width > 0) || !(r.height > 0) || c.fill.a <= 0) return;
    lkweb_fill_rect(r.x, r.y, r.width, r.height, Channel(c.fill.r), Channel(c.fill.g),
                    Channel(c.fill.b), Channel(c.fill.a));
    return;
  }
  // The shape carries the key and the pixel box that both the path and the raster below use; false
  // means there is nothing to draw.
  if (!ShapeOf(r, c.cornerRadius, c.fill, c.outline, c.outlineWidth, shape_)) return;
  const RoundedRectShape& s = shape_;
  const Bitmap* bitmap = rects_.Find(s.key);
  // A new shape is a path in its first frame, becomes a raster if the next frame has it too, and
  // is then found in the cache. Only the previous frame's set is asked, so a shape repeated within
  // its first frame stays a path each time.
  if (!bitmap && !exact_ && !pathsBefore_.contains(s.key)) {
    pathsNow_.insert(s.key);
    // Where the raster would put it: the same shift and the same limits.
    const float shift = 0.5f;
    // Half the shorter side bounds both radius and outline: at 40 by 20, a radius of 16 is cut to
    // 10.
    const float half = std::min(s.size.x, s.size.y) / 2;
    const Color& f = s.fill;
    const Color& o = s.outline;
    lkweb_round_rect(static_cast<float>(s.x) + s.offset.x - shift,
                     static_cast<float>(s.y) + s.offset.y - shift, s.size.x, s.size.y,
                     std::clamp(s.radius, 0.0f, half), Channel(f.r), Channel(f.g), Channel(f.b),
                     Channel(f.a), Channel(o.r), Channel(o.g), Channel(o.b), Channel(o.a),
                     o.a > 0 ? std::min(s.outlineWidth, half) : 0);
    return;
  }
  if (!bitmap) {
    const std::vector<std::uint8_t> pixels = Rasterise(s);
    const int handle = lkweb_pixels_bitmap(pixels.data(), s.width, s.height);
    bitmap = &rects_.Insert(s.key, Bitmap{handle, s.width, s.height});
  }
  // Full alpha, because the fill's and outline's own alpha are already in the pixels.
  lkweb_draw_bitmap(bitmap->handle, s.x, s.y, s.width, s.height, 255);
}

void CanvasDrawListExecutor::DrawText(const TextCommand& c) {
  if (c.color.a <= 0) return;
  // Tested after the alpha, so invisible text does not make the frame incomplete.
  if (!fontsReady_) {
    complete_ = false;
    return;
  }
  TextRaster raster;
  if (!RasterOf(c, raster)) return;
  const Bitmap* bitmap = texts_.Find(raster.key);
  if (!bitmap) {
    // The page reports the measured size here; PlaceText needs it to position the bitmap, so it is
    // cached with the handle.
    int size[2] = {0, 0};
    const int handle =
        lkweb_text_bitmap(c.text.c_str(), raster.size, c.bold, raster.wrapWidth,
                          static_cast<int>(c.align), Channel(c.color.r), Channel(c.color.g),
                          Channel(c.color.b), raster.outline, Channel(c.outline.r),
                          Channel(c.outline.g), Channel(c.outline.b), raster.outlineAlpha, size);
    if (handle <= 0) return;
    bitmap = &texts_.Insert(raster.key, Bitmap{handle, size[0], size[1]});
  }
  const Rect placed = PlaceText(c, raster, bitmap->width, bitmap->height).bitmap;
  Copy(bitmap->handle, ToTopLeft(placed), Channel(c.color.a));
}

}  // namespace eng::web
