#pragma once
// A rounded rectangle's raster as the canvas takes its pixels.

#include <cstdint>
#include <vector>

#include "engine/render/rounded_rect_shape.hpp"

namespace eng::web {

// Straight (not premultiplied) RGBA rows, top first.
std::vector<std::uint8_t> Rasterise(const RoundedRectShape& shape);

}  // namespace eng::web
