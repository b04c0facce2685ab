/*
 * Checks the conversion between time points and two fixed text forms, a plain one and a universal
 * one that ends in "Z". Writing drops the fraction of a second, so a round trip returns the time
 * floored to whole seconds. Reading accepts the exact form and nothing near it: the Try functions
 * report failure in their result, while the others throw TimeParseError.
 */
#include "engine/data/time_text.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace eng {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Builds a time from calendar fields without checking them, which lets the tests make years 0 and
// 10000.
TimePoint At(int y, unsigned mo, unsigned d, int h, int mi, int s,
             microseconds fraction = microseconds{0}) {
  return TimePoint{sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s} +
                   fraction};
}

TEST(TimeText, WritesWholeSecondsDroppingTheFraction) {
  EXPECT_EQ(FormatTime(At(2026, 12, 18, 1, 13, 1)), "2026-12-18 01:13:01");
  // 23:59:59.9 must stay on the same day, not round up to the next.
  EXPECT_EQ(FormatTime(At(2026, 12, 31, 23, 59, 59, 999999us)), "2026-12-31 23:59:59");
  // Before 1970 the time since the epoch is negative; the fraction still goes downwards.
  EXPECT_EQ(FormatTime(At(1969, 12, 31, 23, 59, 59, 500000us)), "1969-12-31 23:59:59");
  EXPECT_EQ(FormatUniversalSortable(At(2026, 12, 18, 1, 13, 1, 400000us)), "2026-12-18 01:13:01Z");
}

TEST(TimeText, ReadsBackWhatItWrote) {
  // Covers both ends of the supported years, a leap day, a time before 1970 and a time with a
  // fraction.
  const TimePoint times[] = {At(1, 1, 1, 0, 0, 0), At(9999, 12, 31, 23, 59, 59),
                             At(2024, 2, 29, 12, 0, 0), At(1969, 7, 20, 20, 17, 40),
                             At(2026, 12, 31, 23, 59, 59, 900000us)};
  for (const TimePoint time : times) {
    // Uses floor because a plain cast rounds towards zero, which would move times before 1970
    // forwards.
    const TimePoint whole = floor<seconds>(time);
    EXPECT_EQ(ParseTime(FormatTime(time)), whole) << FormatTime(time);
    EXPECT_EQ(ParseUniversalSortable(FormatUniversalSortable(time)), whole);
  }
  // These lie just past the ends: one second after the last whole second of 9999, and one day
  // before the start of year 1.
  EXPECT_THROW(FormatTime(At(10000, 1, 1, 0, 0, 0)), std::out_of_range);
  EXPECT_THROW(FormatTime(At(0, 12, 31, 0, 0, 0)), std::out_of_range);
}

TEST(TimeText, RejectsAnythingButTheExactForm) {
  // Each entry breaks one rule. 2025 is not a leap year, so it has no 29 February; second 60 is
  // refused even though leap seconds exist; and "+026" has the right width but a sign in place of
  // a digit.
  const std::string bad[] = {"",
                             "2026-13-01 00:00:00",
                             "2026-00-01 00:00:00",
                             "2026-02-30 00:00:00",
                             "2025-02-29 00:00:00",
                             "2026-12-00 00:00:00",
                             "2026-12-18 24:00:00",
                             "2026-12-18 23:60:00",
                             "2026-12-18 23:59:60",
                             "2026-12-18 23:59:61",
                             "0000-01-01 00:00:00",
                             "2026-12-18 01:13:01x",
                             " 2026-12-18 01:13:01",
                             "2026-12-18T01:13:01",
                             "2026-1-18 01:13:01",
                             "+026-12-18 01:13:01",
                             "2026-12-18 01:13:0a",
                             "2026-12-18 01:13"};
  for (const std::string& text : bad) {
    EXPECT_FALSE(TryParseTime(text)) << text;
    // With "Z" added, the same mistake is tried against the universal form, so the suffix is not
    // the reason for the refusal.
    EXPECT_FALSE(TryParseUniversalSortable(text + "Z")) << text << "Z";
  }
  // Each form is read by its own rule only.
  EXPECT_FALSE(TryParseTime("2026-12-18 01:13:01Z"));
  EXPECT_FALSE(TryParseUniversalSortable("2026-12-18 01:13:01"));
  // The suffix must be a capital letter.
  EXPECT_FALSE(TryParseUniversalSortable("2026-12-18 01:13:01z"));

  try {
    ParseTime("2026-13-01 00:00:00");
    FAIL() << "no error";
  } catch (const TimeParseError& error) {
    // The error keeps the whole input, and its message quotes it.
    EXPECT_EQ(error.text(), "2026-13-01 00:00:00");
    EXPECT_EQ(std::string(error.what()), "malformed time \"2026-13-01 00:00:00\"");
  }
  EXPECT_THROW(ParseUniversalSortable("soon"), TimeParseError);
}

}  // namespace
}  // namespace eng
