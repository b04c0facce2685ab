// Where a text's bitmap goes inside its label, and which commands share one bitmap.

#include "engine/render/text_placement.hpp"

#include <gtest/gtest.h>

namespace {

// A label 200 x 40 with its lower left corner at (10, 20), y up. Colour and outline keep their
// defaults until a test sets them.
eng::TextCommand Label(eng::TextAlign align, eng::TextVAlign valign, float fontSize) {
  eng::TextCommand c;
  c.text = "Buy stand 120";
  c.dest = {10, 20, 200, 40};
  c.fontSize = fontSize;
  c.align = align;
  c.valign = valign;
  return c;
}

TEST(TextPlacement, AlignsTheBitmapInsideTheLabel) {
  using A = eng::TextAlign;
  using V = eng::TextVAlign;
  struct Case {
    A align;
    V valign;
    float outline;
    eng::Rect expected;  // for a 145 x 24 bitmap (plus the outline) of a 20 px text
    eng::Rect ink;
  };
  // Top puts the glyphs at y = 20 + 40 - 24 = 36 and Right at x = 10 + 200 - 145 = 65. The ink is
  // the same place without the outline: with an outline of 2 the bitmap starts 2 pixels before it
  // on both axes and is 4 larger.
  const Case cases[] = {
      // Unscaled text lands on whole pixels: (200 - 145) / 2 = 27.5 rounds to 28.
      {A::Center, V::Middle, 0, {38, 28, 145, 24}, {38, 28, 145, 24}},
      {A::Left, V::Top, 0, {10, 36, 145, 24}, {10, 36, 145, 24}},
      {A::Right, V::Bottom, 0, {65, 20, 145, 24}, {65, 20, 145, 24}},
      // The outline hangs outside the label on the aligned sides; the glyphs keep inside.
      {A::Left, V::Bottom, 2, {8, 18, 149, 28}, {10, 20, 145, 24}},
      {A::Right, V::Top, 2, {63, 34, 149, 28}, {65, 36, 145, 24}},
  };
  for (const Case& c : cases) {
    eng::TextCommand label = Label(c.align, c.valign, 20);
    if (c.outline > 0) {
      label.outline = eng::Color::Black();
      label.outlineWidth = c.outline;
    }
    eng::TextRaster raster;
    ASSERT_TRUE(eng::RasterOf(label, raster));
    // The outline adds its width on both sides. The bitmap's size is handed in, so no font is
    // needed to check the placement.
    const int pad = 2 * raster.outline;
    const eng::TextPlacement placed = eng::PlaceText(label, raster, 145 + pad, 24 + pad);
    EXPECT_EQ(placed.ink, c.ink);
    const eng::Rect at = placed.bitmap;
    EXPECT_EQ(at, c.expected) << static_cast<int>(c.align) << "/" << static_cast<int>(c.valign)
                              << " at " << at.x << "," << at.y;
  }
}

TEST(TextPlacement, ScalesFromTheWholePixelSizeAndShrinksToFit) {
  eng::TextCommand c = Label(eng::TextAlign::Left, eng::TextVAlign::Bottom, 30.6f);
  eng::TextRaster raster;
  ASSERT_TRUE(eng::RasterOf(c, raster));
  EXPECT_EQ(raster.size, 31);
  // The raster is made at the whole size 31 and drawn at 30.6 / 31 of its size, so 100 pixels
  // become about 98.7.
  const eng::Rect scaled = eng::PlaceText(c, raster, 100, 36).bitmap;
  EXPECT_FLOAT_EQ(scaled.width, 100 * 30.6f / 31);
  EXPECT_FLOAT_EQ(scaled.x, 10);  // not rounded: it is scaled anyway

  // At that scale 400 pixels are about 395, too wide for the label's 200, so width and height both
  // shrink.
  c.shrinkToFit = true;
  const eng::Rect shrunk = eng::PlaceText(c, raster, 400, 36).bitmap;
  EXPECT_FLOAT_EQ(shrunk.width, c.dest.width);
  EXPECT_LT(shrunk.height, 36 * 30.6f / 31);
  // shrinkToFit is still set here, so this shows that wrapping takes precedence.
  c.wrap = true;  // a wrapped text wraps instead
  EXPECT_GT(eng::PlaceText(c, raster, 400, 36).bitmap.width, c.dest.width);
}

TEST(TextPlacement, FadingKeepsTheBitmapAndBlankTextDrawsNothing) {
  eng::TextCommand c = Label(eng::TextAlign::Center, eng::TextVAlign::Middle, 24);
  c.outline = eng::Color(0, 0, 0, 0.8f);
  c.outlineWidth = 3;
  eng::TextRaster full, faded, recoloured;
  // The key leaves out the alpha of text and outline, so a fade can reuse one bitmap from frame to
  // frame. The hue does count: the gold one has the same alpha as the faded one and still gets
  // another key.
  ASSERT_TRUE(eng::RasterOf(c, full));
  c.color.a = 0.5f;
  c.outline.a = 0.4f;
  ASSERT_TRUE(eng::RasterOf(c, faded));
  EXPECT_EQ(full.key, faded.key);
  EXPECT_EQ(full.outline, 3);
  c.color = eng::Color::Hex(0xF4D03F, 0.5f);
  ASSERT_TRUE(eng::RasterOf(c, recoloured));
  EXPECT_NE(full.key, recoloured.key);

  c.wrap = true;
  eng::TextRaster wrapped;
  ASSERT_TRUE(eng::RasterOf(c, wrapped));
  // The wrap width is the label's own width, and only the wrapping differs from the recoloured
  // raster.
  EXPECT_EQ(wrapped.wrapWidth, 200);
  EXPECT_NE(wrapped.key, recoloured.key);

  for (const char* blank : {"", "  \n\t"}) {
    c.text = blank;
    EXPECT_FALSE(eng::RasterOf(c, wrapped)) << '"' << blank << '"';
  }
  c.text = "x";
  // Text with visible characters is refused as well when its font is only half a pixel high.
  c.fontSize = 0.5f;
  EXPECT_FALSE(eng::RasterOf(c, wrapped));
}

}  // namespace
