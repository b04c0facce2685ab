#pragma once
// How a text command becomes a backend's bitmap and where the bitmap goes: the text is drawn
// once at a whole pixel size (its outline and wrap width scaled with it) and the bitmap is
// scaled to the size asked for, aligned inside the label's rectangle.

#include <cstdint>
#include <string>

#include "engine/core/math.hpp"
#include "engine/render/draw_list.hpp"

namespace eng {

struct TextRaster {
  int size = 0;                   // pixels the text is drawn at
  int outline = 0;                // pixels the glyphs grow by under the text
  int wrapWidth = 0;              // 0: no wrapping
  std::uint8_t outlineAlpha = 0;  // relative to the text's own alpha
  std::string key;                // the same for every command drawn with the same pixels
};

// False for a text that draws nothing (empty, blank, too small).
bool RasterOf(const TextCommand& c, TextRaster& out);

// In list coordinates (y up).
struct TextPlacement {
  Rect bitmap;  // where the bitmap is drawn, outline included
  Rect ink;     // where the glyphs land, outline left out
};

// Where the bitmap of `raster`, `width` x `height` pixels, goes.
TextPlacement PlaceText(const TextCommand& c, const TextRaster& raster, int width, int height);

}  // namespace eng
