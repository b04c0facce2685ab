/*
 * Checks the portable conversions between numbers and text against the standard library's to_chars
 * and from_chars, which serve as the reference. Two helpers turn a value into text, one each way,
 * and the tests compare the results, then the error codes, end positions and values of reading.
 */
#include "engine/data/float_chars.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace {

template <class F>
std::string PortableText(F value) {
  char buffer[64];
  const auto r = eng::portable::FloatToChars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(r.ec, std::errc());
  // The text has no terminating zero; r.ptr marks its end.
  return std::string(buffer, r.ptr);
}

template <class F>
std::string StandardText(F value) {
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

// The browser's texts read back as the same number, and are the desktop's for the values a save
// and the content hold.
TEST(FloatChars, PortableTextRoundTripsAndMatchesTheStandardOne) {
  for (const double value :
       {0.0, -0.0, 0.5, 1.0, 100.0, 123456.0, 0.1, 1.0 / 3.0, -2.75, 1e-7, 1e20, 6.02214076e23,
        std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()}) {
    const std::string text = PortableText(value);
    double back = 1;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(r.ec, std::errc()) << text;
    EXPECT_EQ(back, value) << text;
    // 0.0 and -0.0 are equal as numbers, so only comparing the texts catches a lost minus sign.
    EXPECT_EQ(text, StandardText(value)) << value;
  }
  // Floats need their own shortest text: 0.1f must give 0.1, not the longer digits of its value as
  // a double.
  for (const float value : {0.1f, 0.3f, 1.5f, 60.0f, 1e-3f, 3.4e38f, 16777216.0f}) {
    const std::string text = PortableText(value);
    EXPECT_EQ(text, StandardText(value)) << value;
  }
}

TEST(FloatChars, PortableTextRefusesATooSmallBuffer) {
  char buffer[3];
  // 0.125 needs five characters and the buffer has three.
  const auto r = eng::portable::FloatToChars(buffer, buffer + sizeof buffer, 0.125);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
}

// Reading takes and refuses what from_chars does: the whole text or a number at its front.
TEST(FloatChars, PortableReadingAgreesWithFromChars) {
  for (const std::string text : {"1.5", "-0.25", "1e3", "7", ".5", "5.", "3.25abc", "inf", "-inf",
                                 "nan", "1e400", "", "-", "+1", " 1", "0x10", "abc", "e5", "--1"}) {
    // No text in the list reads as 99, so a value still at 99 was not written.
    double expected = 99;
    double got = 99;
    const char* end = text.data() + text.size();
    const auto want = std::from_chars(text.data(), end, expected);
    const auto have = eng::portable::FloatFromChars(text.data(), end, got);
    EXPECT_EQ(have.ec, want.ec) << '"' << text << '"';
    // The end position counts too: 3.25abc stops after four characters.
    EXPECT_EQ(have.ptr - text.data(), want.ptr - text.data()) << '"' << text << '"';
    if (want.ec == std::errc()) {
      // NaN is not equal to itself, so it needs its own check.
      EXPECT_TRUE(got == expected || (std::isnan(got) && std::isnan(expected))) << text;
    } else {
      EXPECT_EQ(got, 99) << "a refused text leaves the value: " << text;
    }
  }
  float f = 0;
  EXPECT_EQ(eng::portable::FloatFromChars("0.1", "0.1" + 3, f).ec, std::errc());
  EXPECT_EQ(f, 0.1f);
}

}  // namespace
