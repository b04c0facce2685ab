#pragma once
// Text forms of points in time for the store: the date and the time to the whole second,
// read back by the same rule that wrote them. No locale is involved.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/data/clock.hpp"

namespace eng {

// Thrown by the strict parsers; what() names the text that did not parse.
class TimeParseError : public std::runtime_error {
 public:
  explicit TimeParseError(std::string_view text);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// "2026-12-18 01:13:01": the fraction of the second is dropped, never rounded up.
// Years outside 1..9999 throw std::out_of_range, as no parser here could read them back.
std::string FormatTime(TimePoint time);
std::optional<TimePoint> TryParseTime(std::string_view text);
TimePoint ParseTime(std::string_view text);  // throws TimeParseError

// The universal sortable form, "2026-12-18 01:13:01Z". The value is written as it is; the Z
// does not convert it to universal time.
std::string FormatUniversalSortable(TimePoint time);
std::optional<TimePoint> TryParseUniversalSortable(std::string_view text);
TimePoint ParseUniversalSortable(std::string_view text);  // throws TimeParseError

}  // namespace eng
