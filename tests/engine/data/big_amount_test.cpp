/*
 * Checks BigAmount, an integer type without the int64 limits: reading and writing decimal text,
 * arithmetic, conversions, comparison, formatting, hashing and digit access. Parsing is driven by
 * a table that runs the same text through TryParse and Parse, so the two cannot drift apart.
 * Elsewhere ToString serves as the reference, against which round trips and digit counts are
 * compared. Forty nines are used throughout as a value far beyond int64.
 */
#include "engine/data/big_amount.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>

namespace eng {
namespace {

// Equal to 10^40 - 1, so adding 1 carries through all the digits and lengthens the text to 41.
const std::string kFortyDigits = "9999999999999999999999999999999999999999";

struct ParseCase {
  std::string text;
  std::optional<std::string> value;  // nullopt: the text is malformed
};

class BigAmountParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(BigAmountParse, StrictAndTolerantAgree) {
  const ParseCase& c = GetParam();
  // A starting value that no table entry parses to, so any write by a failed parse shows.
  BigAmount tolerant(777);
  const bool parsed = BigAmount::TryParse(c.text, tolerant);
  if (c.value) {
    ASSERT_TRUE(parsed);
    EXPECT_EQ(tolerant.ToString(), *c.value);
    EXPECT_EQ(BigAmount::Parse(c.text).ToString(), *c.value);
  } else {
    EXPECT_FALSE(parsed);
    EXPECT_EQ(tolerant, BigAmount(777)) << "a failed parse must leave the target alone";
    // Caught by hand because the error's contents matter too: it must carry the text exactly as
    // given, spaces included.
    try {
      BigAmount::Parse(c.text);
      FAIL() << "no error for \"" << c.text << "\"";
    } catch (const AmountParseError& error) {
      EXPECT_EQ(error.text(), c.text);
      EXPECT_EQ(std::string(error.what()), "malformed amount \"" + c.text + "\"");
    }
  }
}

// Blanks around the number, a single sign and leading zeros are accepted. Blanks inside, a second
// sign, separators, fractions, exponents and hex are not, nor is the last entry, a non-ASCII digit
// in UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Texts, BigAmountParse,
    ::testing::Values(ParseCase{"0", "0"}, ParseCase{" 12 ", "12"}, ParseCase{"+5", "5"},
                      ParseCase{"-0", "0"}, ParseCase{"\t-7\n", "-7"}, ParseCase{"0012", "12"},
                      ParseCase{kFortyDigits, kFortyDigits},
                      ParseCase{"-" + kFortyDigits, "-" + kFortyDigits}, ParseCase{"", {}},
                      ParseCase{"   ", {}}, ParseCase{"+", {}}, ParseCase{"-", {}},
                      ParseCase{"1e3", {}}, ParseCase{"12a", {}}, ParseCase{"--1", {}},
                      ParseCase{"+-1", {}}, ParseCase{"- 1", {}}, ParseCase{"1 2", {}},
                      ParseCase{"1,000", {}}, ParseCase{"1.0", {}}, ParseCase{"0x10", {}},
                      ParseCase{"\xd9\xa1", {}}));

TEST(BigAmount, WritesNegativeAndHugeValuesThatReadBackEqual) {
  const BigAmount huge = BigAmount::Parse(kFortyDigits);
  // The last value is exactly -10^40, a negative number whose digits are a one followed by zeros;
  // the square has 80 digits.
  const BigAmount values[] = {BigAmount(-13), -huge, huge * huge, BigAmount(0) - huge - 1};
  for (const BigAmount& value : values) {
    const std::string text = value.ToString();
    EXPECT_EQ(BigAmount::Parse(text), value) << text;
  }
  EXPECT_EQ(BigAmount(-13).ToString(), "-13");
  EXPECT_EQ((-BigAmount(0)).ToString(), "0");
  EXPECT_EQ((huge + 1).ToString(), "1" + std::string(40, '0'));
}

struct DivisionCase {
  std::int64_t dividend, divisor, quotient, remainder;
};

// Quotient times divisor plus remainder gives back the dividend, and the remainder takes the
// dividend's sign: -7 = -3 * 2 - 1. Rounding down would give -4 and 1 instead.
TEST(BigAmount, DivisionTruncatesTowardZero) {
  const DivisionCase cases[] = {
      {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, -2, -3, 1}, {-7, -2, 3, -1}, {-1, 3, 0, -1}};
  for (const DivisionCase& c : cases) {
    EXPECT_EQ(BigAmount(c.dividend) / c.divisor, BigAmount(c.quotient))
        << c.dividend << " / " << c.divisor;
    EXPECT_EQ(BigAmount(c.dividend) % c.divisor, BigAmount(c.remainder))
        << c.dividend << " % " << c.divisor;
  }
  EXPECT_THROW(BigAmount(5) / 0, std::domain_error);
  EXPECT_THROW(BigAmount(5) % 0, std::domain_error);
}

TEST(BigAmount, FromDoubleDropsTheFraction) {
  EXPECT_EQ(BigAmount::FromDouble(2.9), BigAmount(2));
  EXPECT_EQ(BigAmount::FromDouble(-2.9), BigAmount(-2));
  // 1e20 is exactly representable as a double but exceeds the int64 range, so a conversion by way
  // of int64 would fail here.
  EXPECT_EQ(BigAmount::FromDouble(1e20).ToString(), "100000000000000000000");
  EXPECT_THROW(BigAmount::FromDouble(std::nan("")), std::domain_error);
  EXPECT_THROW(BigAmount::FromDouble(-INFINITY), std::domain_error);
}

TEST(BigAmount, Int64LimitsAndComparison) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  EXPECT_TRUE(BigAmount(kMax).FitsInt64());
  EXPECT_EQ(BigAmount(kMax).ToInt64(), kMax);
  EXPECT_EQ(BigAmount(kMin).ToInt64(), kMin);
  EXPECT_FALSE((BigAmount(kMax) + 1).FitsInt64());
  EXPECT_FALSE((BigAmount(kMin) - 1).FitsInt64());
  // The magnitude of the minimum is one more than the int64 maximum, so writing it by negating an
  // int64 first would overflow.
  EXPECT_EQ(BigAmount(kMin).ToString(), "-9223372036854775808");

  EXPECT_LT(BigAmount(-1), BigAmount(0));
  EXPECT_LT(BigAmount(kMax), BigAmount::Parse(kFortyDigits));
  EXPECT_GT(BigAmount(-2), -BigAmount::Parse(kFortyDigits));
  EXPECT_EQ(BigAmount(-5).Abs(), BigAmount(5));
  EXPECT_DOUBLE_EQ(BigAmount::Parse("12345678901234567890").ToDouble(), 12345678901234567890.0);
}

TEST(BigAmount, FormatsAndHashesByValue) {
  EXPECT_EQ(fmt::format("{}", BigAmount(-42)), "-42");
  EXPECT_EQ(fmt::format("[{:>6}]", BigAmount(1234)), "[  1234]");
  // "-0" and "007" are other spellings of 0 and 7. They must hash and compare by value for the
  // lookups below to find them.
  const std::unordered_set<BigAmount> seen{BigAmount::Parse("-0"), BigAmount::Parse("007"),
                                           BigAmount::Parse(kFortyDigits)};
  EXPECT_EQ(seen.count(BigAmount(0)), 1u);
  EXPECT_EQ(seen.count(BigAmount(7)), 1u);
  EXPECT_EQ(seen.count(BigAmount::Parse(kFortyDigits)), 1u);
  EXPECT_EQ(seen.count(-BigAmount(7)), 0u);
}

// GMP's digit estimate is one too many just below a power of ten: the lengths and leading
// digits around every power up to 10^400 must agree with the decimal text.
TEST(BigAmount, CountsAndCutsDigitsWithoutText) {
  // Takes each exponent up to 40, then strides of 37 from 77 to 373, which keeps the run short
  // while still reaching long numbers.
  for (std::size_t n = 1; n <= 400; n += (n < 40 ? 1 : 37)) {
    const BigAmount power = BigAmount::Parse("1" + std::string(n, '0'));
    // For n = 2 these are 99, 100, 101, -99 and 697: both sides of the change in length, a
    // negative value and one well inside the range.
    for (const BigAmount& value : {power - 1, power, power + 1, -(power - 1), power * 7 - 3}) {
      const std::string digits = value.Abs().ToString();
      ASSERT_EQ(value.DigitCount(), digits.size()) << digits;
      for (const std::size_t count : {std::size_t{1}, std::size_t{2}, std::size_t{4}}) {
        // substr stops at the end of short text, so 9 with a count of 4 expects 9, matching the
        // rule that a short value comes back whole.
        EXPECT_EQ(value.LeadingDigits(count), std::stoull(digits.substr(0, count))) << digits;
      }
    }
  }
  EXPECT_EQ(BigAmount(0).DigitCount(), 1u);
  EXPECT_EQ(BigAmount(0).LeadingDigits(3), 0u);
  EXPECT_EQ(BigAmount(-42).LeadingDigits(3), 42u) << "fewer digits than asked: the whole value";
  // Zero digits make no number, and 19 is beyond the accepted count; both are refused even though
  // the value has a single digit.
  EXPECT_THROW(BigAmount(5).LeadingDigits(0), std::invalid_argument);
  EXPECT_THROW(BigAmount(5).LeadingDigits(19), std::invalid_argument);
}

}  // namespace
}  // namespace eng
