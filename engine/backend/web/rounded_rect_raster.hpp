#pragma once
// Rounded rectangles with outlines as pixels, drawn as the desktop draws them: the shape is
// kept to a quarter of a pixel within its first pixel, so one raster serves every place it
// lands on alike, and edges are smoothed by their distance to the pixel's centre.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace eng::web {

struct RoundedRectShape {
  // Where the raster goes: whole pixels, top-left origin.
  int x = 0, y = 0, width = 0, height = 0;
  Vec2 offset;  // of the shape within the raster's first pixel
  Vec2 size;
  float radius = 0;
  Color fill;
  Color outline = Color::Clear();
  float outlineWidth = 0;
  std::string key;  // the same for every shape with the same pixels
};

// `rect` has its origin at the top left. Nothing when nothing would show.
std::optional<RoundedRectShape> ShapeOf(const Rect& rect, float radius, Color fill, Color outline,
                                        float outlineWidth);

// Straight (not premultiplied) RGBA rows, top first.
std::vector<std::uint8_t> Rasterise(const RoundedRectShape& shape);

}  // namespace eng::web
