// The rounded rectangle both backends rasterise: which shapes share a raster, and its pixels.

#include "engine/render/rounded_rect_shape.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The fill for most cases; its three channels differ, so a swapped pair would show.
const eng::Color kGold = eng::Color::Hex(0xF4D03F);
const eng::Color kInk = eng::Color::Hex(0x1B2631);

// Turns a float colour into the bytes a raster should hold. Adding 0.5 before the cast rounds to
// the nearest byte. The colour's own alpha is ignored: the caller gives the final alpha, already
// multiplied by coverage or fade.
eng::Rgba8 Bytes(eng::Color c, std::uint8_t alpha) {
  const auto channel = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
  return {channel(c.r), channel(c.g), channel(c.b), alpha};
}

// The key holds the position's fraction of a pixel but not its whole part: x 10.25 and 310.25 both
// leave 0.25 and share a raster, while 10.5 does not. The fill's alpha is part of the key too,
// unlike that of a text.
TEST(RoundedRectShape, ShapesAtAnotherWholePixelShareARaster) {
  eng::RoundedRectShape a, b, moved, recoloured;
  ASSERT_TRUE(eng::ShapeOf({10.25f, 4, 50, 20}, 6, kGold, eng::Color::Clear(), 0, a));
  ASSERT_TRUE(eng::ShapeOf({310.25f, 90, 50, 20}, 6, kGold, eng::Color::Clear(), 0, b));
  ASSERT_TRUE(eng::ShapeOf({10.5f, 4, 50, 20}, 6, kGold, eng::Color::Clear(), 0, moved));
  ASSERT_TRUE(eng::ShapeOf({10.25f, 4, 50, 20}, 6, kGold.WithAlpha(0.5f), eng::Color::Clear(), 0,
                           recoloured));
  EXPECT_EQ(a.key, b.key);
  EXPECT_NE(a.key, moved.key);
  EXPECT_NE(a.key, recoloured.key);
  EXPECT_EQ(b.x, 310);
  EXPECT_EQ(b.y, 90);
  EXPECT_EQ(a.width, 51);  // a quarter into its first pixel and 50 wide: on 51 pixels
  EXPECT_EQ(a.height, 20);

  // ShapeOf answers false when there is nothing to draw: no width, or neither a visible fill nor
  // an outline.
  eng::RoundedRectShape none;
  EXPECT_FALSE(eng::ShapeOf({0, 0, 0, 10}, 2, kGold, eng::Color::Clear(), 0, none));
  EXPECT_FALSE(eng::ShapeOf({0, 0, 10, 10}, 2, eng::Color::Clear(), eng::Color::Clear(), 0, none));
}

TEST(RoundedRectShape, AReusedShapeKeepsNothingOfTheLastOne) {
  eng::RoundedRectShape reused, fresh;
  // This first call leaves a half pixel offset, an outline 3 wide and a width of 31 (30.5 rounded
  // up). The second call has to overwrite all of them, or the key would differ from the fresh
  // shape's.
  ASSERT_TRUE(eng::ShapeOf({0.5f, 0, 30, 20}, 8, kGold, kInk, 3, reused));
  ASSERT_TRUE(eng::ShapeOf({0, 0, 30, 20}, 8, kGold, eng::Color::Clear(), 0, reused));
  ASSERT_TRUE(eng::ShapeOf({0, 0, 30, 20}, 8, kGold, eng::Color::Clear(), 0, fresh));
  EXPECT_EQ(reused.key, fresh.key);
  EXPECT_EQ(reused.outline, eng::Color::Clear());
  EXPECT_EQ(reused.outlineWidth, 0);
  EXPECT_EQ(reused.width, 30);
}

TEST(RoundedRectShape, CoverageSmoothsEdgesRoundsCornersAndBlendsTheOutline) {
  struct Case {
    const char* name;
    eng::Rect rect;
    float radius;
    eng::Color fill;
    eng::Color outline;
    float outlineWidth;
    int x, y;
    eng::Rgba8 expected;
  };
  const eng::Rect square{0, 0, 20, 20};
  // Half coverage gives 0.5 * 255 + 0.5 = 128. With radius 10 the square becomes a circle: the
  // centre of pixel (0, 0) is about 13.4 from the middle, so it stays empty. The outline lies
  // inside the rectangle: pixel (1, 10) is within 3 of the left edge and wholly ink.
  const Case cases[] = {
      // Half a pixel into its first pixel: the edge pixels are half covered.
      {"plain, left edge",
       {0.5f, 0, 3, 2},
       0,
       kGold,
       eng::Color::Clear(),
       0,
       0,
       0,
       Bytes(kGold, 128)},
      {"plain, inside", {0.5f, 0, 3, 2}, 0, kGold, eng::Color::Clear(), 0, 1, 1, Bytes(kGold, 255)},
      {"plain, right edge",
       {0.5f, 0, 3, 2},
       0,
       kGold,
       eng::Color::Clear(),
       0,
       3,
       1,
       Bytes(kGold, 128)},
      // The colour stays straight: fading changes only the alpha.
      {"faded",
       {0, 0, 4, 4},
       0,
       kGold.WithAlpha(0.5f),
       eng::Color::Clear(),
       0,
       2,
       2,
       Bytes(kGold, 128)},
      {"round corner", square, 10, kGold, eng::Color::Clear(), 0, 0, 0, {}},
      {"round middle", square, 10, kGold, eng::Color::Clear(), 0, 10, 10, Bytes(kGold, 255)},
      {"outline", square, 0, kGold, kInk, 3, 1, 10, Bytes(kInk, 255)},
      {"fill inside the outline", square, 0, kGold, kInk, 3, 10, 10, Bytes(kGold, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::RoundedRectShape shape;
    ASSERT_TRUE(eng::ShapeOf(c.rect, c.radius, c.fill, c.outline, c.outlineWidth, shape));
    const eng::Rgba8 got = eng::RoundedRectCoverage(shape).At(c.x, c.y);
    // The channels are widened to int, since a stream prints an 8-bit value as a character.
    EXPECT_EQ(got, c.expected) << int{got.r} << "," << int{got.g} << "," << int{got.b} << ","
                               << int{got.a};
  }
}

}  // namespace
