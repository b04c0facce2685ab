#pragma once
// Rounded rectangles (fill, corner radius, outline) as the pixels of a raster the backends make
// once per shape and then copy. A shape is its size and its place within its first pixel (both
// to a quarter of a pixel), its radius, outline width and colours, so one raster serves every
// whole pixel it lands on alike. Its edges are smoothed by their distance to a pixel's centre,
// and the outline blends into the fill over one pixel. Coordinates have their origin at the top
// left, y down.

#include <cstdint>
#include <string>

#include "engine/core/math.hpp"

namespace eng {

struct RoundedRectShape {
  // Where the raster goes, in whole pixels, and its size.
  int x = 0, y = 0, width = 0, height = 0;
  Vec2 offset;  // of the shape within the raster's first pixel
  Vec2 size;
  float radius = 0;
  Color fill;
  Color outline = Color::Clear();
  float outlineWidth = 0;
  std::string key;  // the same for every shape with the same pixels
};

// The shape of `rect` as a raster would draw it; false when nothing would show. The key's
// storage in `out` is reused, so that a lookup in a cache of rasters allocates nothing.
bool ShapeOf(const Rect& rect, float radius, Color fill, Color outline, float outlineWidth,
             RoundedRectShape& out);

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
};

// The raster's pixels, one at a time, in the backend's own layout.
class RoundedRectCoverage {
 public:
  explicit RoundedRectCoverage(const RoundedRectShape& shape);
  // Straight (not premultiplied) colour of pixel (x, y); all zero where nothing shows.
  Rgba8 At(int x, int y) const;

 private:
  Color fill_;
  Color outline_;
  bool outlined_;
  float radius_;
  float border_;
  Vec2 centre_;
  Vec2 inner_;  // the corners' centres lie this far from the centre
};

}  // namespace eng
