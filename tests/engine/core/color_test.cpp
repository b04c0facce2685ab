/*
 * Feeds a table of strings to Color::ParseHtml and compares each result with the expected colour,
 * or with nullopt where the text must be refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/core/math.hpp"

namespace {

using eng::Color;

struct ColorCase {
  std::string_view text;
  std::optional<Color> expected;
};

TEST(ColorParseHtml, ReadsHexFormsAndNamesAndRefusesTheRest) {
  // Short forms double each digit, so "#F808" gives FF, 88, 00 and alpha 0x88. "#-12" is as long
  // as a valid short form, so a length check alone would let it through.
  const ColorCase cases[] = {
      {"#FF8800", Color::Hex(0xFF8800)},
      {"#ff8800", Color::Hex(0xFF8800)},
      {"#F80", Color::Hex(0xFF8800)},
      {"#F808", Color::Hex(0xFF8800, 0x88 / 255.f)},
      {"#FF880080", Color::Hex(0xFF8800, 0x80 / 255.f)},
      {"#000", Color::Black()},
      {"red", Color::Red()},
      {"LightBlue", Color::Hex(0xADD8E6)},
      {"grey", Color::Hex(0x808080)},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"#12", std::nullopt},
      {"#12345", std::nullopt},
      {"#1234567", std::nullopt},
      {"#GG0000", std::nullopt},
      {"#-12", std::nullopt},
      {"FF8800", std::nullopt},
      {"gray", std::nullopt},
      {"reddish", std::nullopt},
  };
  for (const ColorCase& c : cases) {
    const std::optional<Color> got = Color::ParseHtml(c.text);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << "'" << c.text << "'";
    if (!got) continue;
    // One step of an 8-bit channel is about 0.0039, so this tolerance absorbs float rounding but
    // still catches a digit that is off by one.
    EXPECT_NEAR(got->r, c.expected->r, 1e-6f) << c.text;
    EXPECT_NEAR(got->g, c.expected->g, 1e-6f) << c.text;
    EXPECT_NEAR(got->b, c.expected->b, 1e-6f) << c.text;
    EXPECT_NEAR(got->a, c.expected->a, 1e-6f) << c.text;
  }
}

}  // namespace
