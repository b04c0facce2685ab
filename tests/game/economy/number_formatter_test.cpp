/*
 * Pins the short display texts of amounts, made by two routes. NumberFormatter takes a BigAmount
 * of any size, cuts it to one decimal and names its group of three digits with a suffix, while
 * ShortNumberText takes an int, rounds it to two decimals at most and uses the suffixes the caller
 * hands in. The expected texts are exact, so a change in rounding, sign or trailing zeros shows at
 * once. For very large amounts the expected text is built with Suffix itself, whose letters are
 * pinned by literals first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/data/big_amount.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/economy/short_number_text.hpp"

namespace {

using eng::BigAmount;
using game::NumberFormatter;

BigAmount Pow10(int n) {
  return BigAmount::Parse("1" + std::string(static_cast<std::size_t>(n), '0'));
}

// Tenths are cut, not rounded, so 1999 gives 1.9k and 999999 stays at 999.9k instead of turning
// into 1.0m. The sign is dropped: -1234 reads 1.2k.
TEST(NumberFormatterTest, ShortTextsWithTruncatedTenths) {
  const struct {
    BigAmount amount;
    const char* shown;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.0k"},
      {1999, "1.9k"},
      {999999, "999.9k"},
      {1000000, "1.0m"},
      {1234567, "1.2m"},
      {1999999, "1.9m"},
      {1500000000, "1.5b"},
      {Pow10(12), "1.0t"},
      {Pow10(15), "1.0aa"},
      {BigAmount(2) * Pow10(18), "2.0ab"},
      {Pow10(93), "1.0ba"},
      {-1234, "1.2k"},
      {BigAmount::Parse("-5"), "5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberFormatter::FormatBigNumber(c.amount), c.shown) << c.amount.ToString();
  }
}

TEST(NumberFormatterTest, SuffixLettersRunThroughTheAlphabetAndBeyond) {
  EXPECT_EQ(NumberFormatter::Suffix(5), "aa");
  EXPECT_EQ(NumberFormatter::Suffix(6), "ab");
  EXPECT_EQ(NumberFormatter::Suffix(30), "az");
  EXPECT_EQ(NumberFormatter::Suffix(31), "ba");
  // Two letters give 26 x 26 = 676 suffixes, which take the indexes 5 to 680; 681 is the first
  // with three letters.
  EXPECT_EQ(NumberFormatter::Suffix(5 + 26 * 26 - 1), "zz");
  EXPECT_EQ(NumberFormatter::Suffix(5 + 26 * 26), "aaa")
      << "past zz the letters go on, never off the alphabet";
  // 10^3000 has 1000 groups of three digits after the first.
  EXPECT_EQ(NumberFormatter::FormatBigNumber(Pow10(3000)), "1.0" + NumberFormatter::Suffix(1000));
  for (char c : NumberFormatter::Suffix(1000)) EXPECT_TRUE(c >= 'a' && c <= 'z');
}

TEST(NumberFormatterTest, AmountsOfAnySizeFormatExactly) {
  // 123456789... with 40 digits: 13 groups after the leading one of one digit.
  const BigAmount big = BigAmount::Parse("1234567890123456789012345678901234567890");
  EXPECT_EQ(NumberFormatter::FormatBigNumber(big), "1.2" + NumberFormatter::Suffix(13));
}

TEST(ShortNumberTextTest, IntegerDisplaysRoundToTwoDecimals) {
  // The order of the bank is the order of the thousands. 999999 keeps its k although 999.999
  // rounds up to 1000, and trailing zeros are dropped, so 1500 gives 1.5k and not 1.50k.
  const std::array<std::string_view, 3> bank = {"k", "m", "b"};
  const struct {
    int number;
    const char* shown;
  } cases[] = {{999, "999"},    {1234, "1.23k"}, {1500, "1.5k"}, {999999, "1000k"},
               {1000000, "1m"}, {-50, "-50"},    {0, "0"},       {2147483647, "2.15b"},
               {1006, "1.01k"}, {1000, "1k"}};
  for (const auto& c : cases) EXPECT_EQ(game::ShortNumberText(c.number, bank), c.shown) << c.number;
  EXPECT_EQ(game::ShortNumberText(1234567, {"K", "M", "B"}), "1.23M");
}

}  // namespace
