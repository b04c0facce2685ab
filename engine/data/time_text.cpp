/*
 * Converts points in time to fixed-width text and back. Format and Parse do the work for both
 * public forms, which differ only in the suffix they pass: empty or "Z". Format splits the time
 * through ToCivil and refuses years that Parse could not read. Parse accepts nothing looser than
 * what Format writes, and the throwing parsers wrap the optional ones, so both kinds accept the
 * same texts.
 */
#include "engine/data/time_text.hpp"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cstddef>
#include <optional>
#include <utility>

namespace eng {
namespace {

// "YYYY-MM-DD HH:MM:SS"
constexpr std::size_t kTimeLength = 19;

struct CivilTime {
  int year;
  unsigned month, day, hour, minute, second;
};

CivilTime ToCivil(TimePoint time) {
  using namespace std::chrono;
  // Floor, not truncation, keeps the time of day non-negative before 1970: one second before the
  // epoch falls on 1969-12-31 and leaves 23:59:59.
  const auto day = floor<days>(time);
  const year_month_day date{sys_days{day}};
  const hh_mm_ss clock{floor<seconds>(time - day)};
  return {static_cast<int>(date.year()),
          static_cast<unsigned>(date.month()),
          static_cast<unsigned>(date.day()),
          static_cast<unsigned>(clock.hours().count()),
          static_cast<unsigned>(clock.minutes().count()),
          static_cast<unsigned>(clock.seconds().count())};
}

std::string Format(TimePoint time, std::string_view suffix) {
  const CivilTime t = ToCivil(time);
  // Year 10000 would need a fifth digit and shift every later field, and Parse refuses year 0.
  if (t.year < 1 || t.year > 9999) throw std::out_of_range("time outside the years 1..9999");
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}{}", t.year, t.month, t.day, t.hour,
                     t.minute, t.second, suffix);
}

// Reads `count` decimal digits at `at`; false when any of them is not a digit.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t count, unsigned& out) {
  unsigned value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    // "2026" builds up as 2, 20, 202, 2026; callers ask for at most four digits, so this cannot
    // overflow.
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  out = value;
  return true;
}

std::optional<TimePoint> Parse(std::string_view text, std::string_view suffix) {
  using namespace std::chrono;
  // This must come first: the fixed positions read below, up to index 18, rely on the length.
  if (text.size() != kTimeLength + suffix.size()) return std::nullopt;
  if (text.substr(kTimeLength) != suffix) return std::nullopt;
  constexpr std::array<std::pair<std::size_t, char>, 5> kSeparators{
      {{4, '-'}, {7, '-'}, {10, ' '}, {13, ':'}, {16, ':'}}};
  for (const auto& [at, separator] : kSeparators) {
    if (text[at] != separator) return std::nullopt;
  }
  unsigned yearValue = 0, monthValue = 0, dayValue = 0, hourValue = 0, minuteValue = 0,
           secondValue = 0;
  if (!ReadNumber(text, 0, 4, yearValue) || !ReadNumber(text, 5, 2, monthValue) ||
      !ReadNumber(text, 8, 2, dayValue) || !ReadNumber(text, 11, 2, hourValue) ||
      !ReadNumber(text, 14, 2, minuteValue) || !ReadNumber(text, 17, 2, secondValue)) {
    return std::nullopt;
  }
  // Second 60 is refused, so a leap second does not parse.
  if (yearValue < 1 || hourValue > 23 || minuteValue > 59 || secondValue > 59) {
    return std::nullopt;
  }
  const year_month_day date{year{static_cast<int>(yearValue)}, month{monthValue}, day{dayValue}};
  if (!date.ok()) return std::nullopt;  // month 13, 30 February, ...
  return TimePoint{sys_days{date} + hours{hourValue} + minutes{minuteValue} + seconds{secondValue}};
}

}  // namespace

// Keeps its own copy of the text, so the exception can outlive the buffer that was parsed.
TimeParseError::TimeParseError(std::string_view text)
    : std::runtime_error(fmt::format("malformed time \"{}\"", text)), text_(text) {}

std::string FormatTime(TimePoint time) {
  return Format(time, "");
}

std::optional<TimePoint> TryParseTime(std::string_view text) {
  return Parse(text, "");
}

TimePoint ParseTime(std::string_view text) {
  if (auto time = TryParseTime(text)) return *time;
  throw TimeParseError(text);
}

std::string FormatUniversalSortable(TimePoint time) {
  return Format(time, "Z");
}

std::optional<TimePoint> TryParseUniversalSortable(std::string_view text) {
  // The suffix must match exactly: a lower-case z or the 19-character plain form gives nullopt.
  return Parse(text, "Z");
}

TimePoint ParseUniversalSortable(std::string_view text) {
  if (auto time = TryParseUniversalSortable(text)) return *time;
  throw TimeParseError(text);
}

}  // namespace eng
