// Rounded rectangles in the browser are the desktop's pixel for pixel: the same raster laid out
// as each platform takes it.

#include "engine/backend/web/rounded_rect_raster.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/backend/sdl/rounded_rect_textures.hpp"

namespace {

struct Case {
  const char* name;
  eng::Rect rect;  // top-left origin
  float radius;
  eng::Color fill;
  eng::Color outline;
  float outlineWidth;
};

// One shape goes to both rasterisers and their pixels are compared exactly, without tolerance. The
// cases cover fractional positions, translucent fill, a missing fill and a radius and outline too
// large for the rectangle.
TEST(RoundedRectRaster, MatchesTheDesktopRaster) {
  const eng::Color ink = eng::Color::Hex(0x1B2631);
  const eng::Color gold = eng::Color::Hex(0xF4D03F);
  const Case cases[] = {
      {"plain on whole pixels", {10, 20, 30, 12}, 0, gold, eng::Color::Clear(), 0},
      {"plain between pixels", {10.3f, 20.6f, 30.4f, 12.2f}, 0, gold, eng::Color::Clear(), 0},
      {"rounded", {0, 0, 80, 40}, 12, gold, eng::Color::Clear(), 0},
      {"rounded, faded, between pixels",
       {5.5f, 7.25f, 41, 23},
       9.5f,
       gold.WithAlpha(0.6f),
       eng::Color::Clear(),
       0},
      {"outlined", {3, 4, 60, 50}, 16, gold, ink, 3},
      {"outline only", {0, 0, 50, 50}, 25, eng::Color::Clear(), ink, 2.5f},
      {"radius past the half", {0, 0, 20, 60}, 40, gold, ink, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::RoundedRectShape shape;
    ASSERT_TRUE(eng::ShapeOf(c.rect, c.radius, c.fill, c.outline, c.outlineWidth, shape));
    const std::vector<std::uint8_t> web = eng::web::Rasterise(shape);

    // Widened before multiplying, so the product is computed in size_t rather than int.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(shape.width) * shape.height);
    // The last argument is the row length in bytes. At four bytes a pixel the rows have no
    // padding, so argb[i] and web[i * 4] are the same pixel.
    eng::sdl::RoundedRectTextures::Rasterise(shape, argb.data(), shape.width * 4);
    int differing = 0, opaque = 0;
    for (std::size_t i = 0; i < argb.size(); ++i) {
      const std::uint32_t p = argb[i];
      // Unpacks ARGB into the web's byte order of red, green, blue, alpha: 0xFF1B2631 becomes 1B,
      // 26, 31, FF.
      const std::uint8_t expected[] = {
          static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
          static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
      for (int k = 0; k < 4; ++k) differing += web[i * 4 + k] != expected[k];
      // Counts pixels with any alpha, so two equally empty pictures cannot pass as a match.
      opaque += web[i * 4 + 3] > 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(opaque, 0);
  }
}

}  // namespace
