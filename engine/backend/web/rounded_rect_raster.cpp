/*
 * Fills a byte buffer by asking the shape's coverage for the colour of each pixel.
 */
#include "engine/backend/web/rounded_rect_raster.hpp"

#include <cstddef>

namespace eng::web {

std::vector<std::uint8_t> Rasterise(const RoundedRectShape& shape) {
  // Rows are packed without padding, four bytes a pixel: 3 by 2 needs 24 bytes.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(shape.width) * shape.height * 4, 0);
  const RoundedRectCoverage coverage(shape);
  std::uint8_t* p = pixels.data();
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x, p += 4) {
      const Rgba8 c = coverage.At(x, y);
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  return pixels;
}

}  // namespace eng::web
