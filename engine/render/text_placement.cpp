/*
 * Splits drawing a text into a bitmap that can be reused and the place where it goes. RasterOf
 * turns a command into whole-pixel settings and a key made from them; once the bitmap's width and
 * height are known, PlaceText scales and aligns it for the same command. The two share the
 * raster's size and outline, so PlaceText needs the TextRaster that RasterOf filled and relies on
 * its size being at least 1.
 */
#include "engine/render/text_placement.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

std::uint8_t Channel(float v) {
  return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255));
}

void Append(std::string& key, const void* data, std::size_t n) {
  key.append(static_cast<const char*>(data), n);
}

bool Blank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

}  // namespace

bool RasterOf(const TextCommand& c, TextRaster& out) {
  // The negated comparison also refuses a NaN font size.
  if (c.text.empty() || Blank(c.text) || !(c.fontSize >= 1)) return false;
  out.size = std::clamp(static_cast<int>(std::lround(c.fontSize)), 1, 512);
  // Carries lengths into the bitmap's scale. Font size 600 is held to 512, so outline and wrap
  // width shrink by 512 / 600 and PlaceText enlarges the result again.
  const float k = static_cast<float>(out.size) / c.fontSize;
  out.outline =
      c.outline.a > 0 ? std::clamp(static_cast<int>(std::lround(c.outlineWidth * k)), 0, 32) : 0;
  out.wrapWidth = c.wrap ? std::max(1, static_cast<int>(std::lround(c.dest.width * k))) : 0;
  // In sixteenths, so that fading the text and its outline together keeps one bitmap.
  out.outlineAlpha =
      out.outline > 0
          ? Channel(std::round(16 * Clamp01(c.outline.a / std::max(c.color.a, 1e-3f))) / 16)
          : 0;
  out.key.assign(c.text);
  out.key.push_back('\0');
  // The text's own alpha is left out, so fading it does not by itself call for another bitmap. The
  // outline's alpha is relative to it: 0.25 over 0.5 is stored as one half, the same as 0.5 over
  // 1.
  const std::uint8_t fields[] = {Channel(c.color.r),
                                 Channel(c.color.g),
                                 Channel(c.color.b),
                                 Channel(c.outline.r),
                                 Channel(c.outline.g),
                                 Channel(c.outline.b),
                                 out.outlineAlpha,
                                 static_cast<std::uint8_t>(c.bold),
                                 static_cast<std::uint8_t>(c.align)};
  Append(out.key, fields, sizeof fields);
  const int numbers[] = {out.size, out.outline, out.wrapWidth};
  Append(out.key, numbers, sizeof numbers);
  return true;
}

TextPlacement PlaceText(const TextCommand& c, const TextRaster& raster, int width, int height) {
  float k = c.fontSize / static_cast<float>(raster.size);
  // The outline's margin on both sides is not counted as ink. A 220 pixel bitmap with outline 10
  // has 200 of ink at k = 1; in a 100 wide box k becomes 0.5 and the bitmap is drawn 110 wide.
  const float inkWidth = static_cast<float>(width - 2 * raster.outline) * k;
  if (c.shrinkToFit && !c.wrap && inkWidth > c.dest.width && inkWidth > 0)
    k *= c.dest.width / inkWidth;
  const float w = static_cast<float>(width) * k;
  const float h = static_cast<float>(height) * k;
  const float pad = static_cast<float>(raster.outline) * k;
  float x = c.dest.x + (c.dest.width - w) / 2;
  // Moving out by the margin puts the ink, not the outline, against the box's edge.
  if (c.align == TextAlign::Left) x = c.dest.x - pad;
  if (c.align == TextAlign::Right) x = c.dest.x + c.dest.width - w + pad;
  float y = c.dest.y + (c.dest.height - h) / 2;  // lower edge, y up
  if (c.valign == TextVAlign::Top) y = c.dest.y + c.dest.height - h + pad;
  if (c.valign == TextVAlign::Bottom) y = c.dest.y - pad;
  // Whole pixels keep unscaled text crisp.
  if (k == 1) {
    x = std::round(x);
    y = std::round(y);
  }
  // The first rectangle is the whole bitmap, the second the ink without its outline margin.
  return {{x, y, w, h}, {x + pad, y + pad, w - 2 * pad, h - 2 * pad}};
}

}  // namespace eng
