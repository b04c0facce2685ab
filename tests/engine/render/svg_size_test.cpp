/*
 * Runs one parameterised test over a table of small SVG documents to pin down which root elements
 * yield a size and which are refused. Each case pairs a document with the expected size, or with
 * none when parsing should fail. A failure has to come with an error text, and the test prints
 * that text when a document that should parse does not.
 */
#include "engine/render/svg_size.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace eng {
namespace {

struct SvgCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  std::string name;
  std::string document;
  std::optional<Vec2> size;  // nullopt: no size, an error is given
};

class SvgSize : public ::testing::TestWithParam<SvgCase> {};

TEST_P(SvgSize, ReadsTheRootElement) {
  const SvgCase& c = GetParam();
  const SvgSizeResult r = ParseSvgSize(c.document);
  if (c.size) {
    // ASSERT stops the test here on failure, because the next lines dereference the size.
    ASSERT_TRUE(r.size) << r.error;
    EXPECT_NEAR(r.size->x, c.size->x, 1e-3);
    EXPECT_NEAR(r.size->y, c.size->y, 1e-3);
  } else {
    EXPECT_FALSE(r.size);
    EXPECT_FALSE(r.error.empty());
  }
}

// Ends with the closing tag, so it is appended to cases that open a root element; self-closing
// roots stand without it.
const char kBody[] = "<circle cx='5' cy='5' r='4'/></svg>";

// Width and height win over the viewBox, which fills in what is missing: width 200 with a 100 x 50
// box gives height 200 x 50 / 100 = 100, and height 30 gives width 60. Percentages count as
// missing. Absolute units convert at 96 pixels to the inch, so 72pt is also 96. The offsets in a
// viewBox do not affect the size. A document cut off after a complete root tag is still refused,
// so a valid header alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Forms, SvgSize,
    ::testing::Values(
        SvgCase{"WidthAndHeight", std::string("<svg width=\"120\" height=\"80\">") + kBody,
                Vec2{120, 80}},
        SvgCase{"PixelUnitsAndPrologAndComment",
                std::string("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- made by hand -->\n"
                            "<!DOCTYPE svg>\n<svg xmlns=\"http://www.w3.org/2000/svg\"\n"
                            "  width = '64px'  height='32px'>") +
                    kBody,
                Vec2{64, 32}},
        SvgCase{"ViewBoxOnly", std::string("<svg viewBox=\"0 0 256 128\">") + kBody,
                Vec2{256, 128}},
        SvgCase{"ViewBoxWithCommasAndOffsets",
                std::string("<svg viewBox=\"-10,-10, 50.5 ,20\">") + kBody, Vec2{50.5f, 20}},
        SvgCase{"WidthWithViewBoxAspect",
                std::string("<svg width=\"200\" viewBox=\"0 0 100 50\">") + kBody, Vec2{200, 100}},
        SvgCase{"HeightWithViewBoxAspect",
                std::string("<svg height=\"30\" viewBox=\"0 0 100 50\">") + kBody, Vec2{60, 30}},
        SvgCase{"PercentFallsBackToViewBox",
                std::string("<svg width=\"100%\" height=\"100%\" viewBox=\"0 0 40 20\">") + kBody,
                Vec2{40, 20}},
        SvgCase{"AbsoluteUnits", std::string("<svg width=\"1in\" height=\"72pt\">") + kBody,
                Vec2{96, 96}},
        SvgCase{"SelfClosingRoot", "<svg width='10' height='12'/>", Vec2{10, 12}},
        SvgCase{"NotSvg", "<html><body>hello</body></html>", std::nullopt},
        SvgCase{"Empty", "", std::nullopt},
        SvgCase{"TextBeforeRoot", "garbage <svg width='1' height='1'/>", std::nullopt},
        SvgCase{"SvgPrefixOfAnotherTag", "<svgx width='1' height='1'/>", std::nullopt},
        SvgCase{"NoSize", std::string("<svg xmlns='http://www.w3.org/2000/svg'>") + kBody,
                std::nullopt},
        SvgCase{"UnclosedRoot", "<svg width='10' height='10'", std::nullopt},
        SvgCase{"CutOffBody", "<svg width='10' height='10'><rect width='10' height='1",
                std::nullopt},
        SvgCase{"UnterminatedValue", "<svg width='10 height='10'>", std::nullopt},
        SvgCase{"UnquotedValue", "<svg width=10 height=10>", std::nullopt},
        SvgCase{"NegativeWidth", "<svg width='-5' height='10'/>", std::nullopt},
        SvgCase{"BadViewBox", "<svg viewBox='0 0 abc 10'/>", std::nullopt},
        SvgCase{"ZeroViewBox", "<svg viewBox='0 0 0 10'/>", std::nullopt}),
    [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace eng
