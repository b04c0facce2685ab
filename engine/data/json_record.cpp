/*
 * Moves numbers between C++ types and JSON values, refusing what the target cannot hold. Every
 * reader takes a description of the place, which the two Throw functions put at the front of the
 * JsonRecordError message. Floats cross to and from double by way of their shortest decimal text,
 * through ShortestText and ReadText.
 */
#include "engine/data/json_record.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

#include "engine/data/float_chars.hpp"

#include "engine/data/utf8_text.hpp"

namespace eng::json_record {
namespace {

template <class Number>
std::string ShortestText(Number value) {
  // Enough for a double's shortest text, which needs at most 24 characters, as in
  // "-1.7976931348623157e+308".
  char buffer[32];
  const auto [end, error] = [&] {
    if constexpr (std::is_floating_point_v<Number>) {
      return FloatToChars(buffer, buffer + sizeof buffer, value);
    } else {
      return std::to_chars(buffer, buffer + sizeof buffer, value);
    }
  }();
  if (error != std::errc{}) throw std::runtime_error("number too long for its text");
  return std::string(buffer, end);
}

template <class Number>
bool ReadText(const std::string& text, Number& out) {
  const char* const end = text.data() + text.size();
  const auto [stop, error] = [&] {
    if constexpr (std::is_floating_point_v<Number>) {
      return FloatFromChars(text.data(), end, out);
    } else {
      return std::from_chars(text.data(), end, out);
    }
  }();
  // The number must fill the whole text; a valid start with something after it counts as failure.
  return error == std::errc{} && stop == end;
}

}  // namespace

Json FloatToJson(float value, std::string_view where) {
  if (!std::isfinite(value)) {
    throw JsonRecordError(fmt::format("{}: {} is not a finite number", where, value));
  }
  // The double nearest to the float's shortest text; its own shortest text is that same text,
  // so the JSON shows 0.1 where the float's exact value would need 17 digits.
  double shortest = 0;
  // The result needs no check: every finite float lies within the range of double, so its text
  // always reads back.
  ReadText(ShortestText(value), shortest);
  return Json(shortest);
}

Json DoubleToJson(double value, std::string_view where) {
  // Refused here because ToJsonText would write a non-finite number as null, losing it silently.
  if (!std::isfinite(value)) {
    throw JsonRecordError(fmt::format("{}: {} is not a finite number", where, value));
  }
  return Json(value);
}

float FloatFromJson(const Json& json, std::string_view where) {
  if (json.is_number_float()) {
    // Through the shortest text, so the float is the one that text names (a direct cast of
    // the double could round twice).
    float value = 0;
    // A double beyond float's range, such as 1e39, fails to read and is reported instead of
    // becoming infinity.
    if (!ReadText(ShortestText(json.get<double>()), value)) ThrowOutOfRange(json, where);
    return value;
  }
  // Whole numbers are accepted too, rounded where float lacks the digits: 16777217 becomes
  // 16777216.
  if (json.is_number_integer()) return json.get<float>();
  ThrowWrongKind(json, "number", where);
}

std::int64_t IntegerFromJson(const Json& json, std::string_view where) {
  // Must come before the is_number_integer test, which is also true for unsigned values:
  // 9223372036854775808 would pass it and wrap to a negative number.
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (!std::in_range<std::int64_t>(value)) ThrowOutOfRange(json, where);
    return static_cast<std::int64_t>(value);
  }
  if (json.is_number_integer()) return json.get<std::int64_t>();
  // Reached by fractional numbers as well, so 3.0 is refused although its value is whole.
  ThrowWrongKind(json, "integer", where);
}

std::uint64_t UnsignedFromJson(const Json& json, std::string_view where) {
  // The parser stores integers without a minus sign as unsigned, so in parsed text a signed one is
  // below zero.
  if (json.is_number_unsigned()) return json.get<std::uint64_t>();
  if (json.is_number_integer()) ThrowOutOfRange(json, where);  // negative
  ThrowWrongKind(json, "integer", where);
}

// The value found is cut short, as it may be a whole object or array.
void ThrowWrongKind(const Json& json, std::string_view expected, std::string_view where) {
  throw JsonRecordError(fmt::format("{}: expected {}, found {} {}", where, expected,
                                    json.type_name(), Utf8Prefix(ToJsonText(json), 40)));
}

void ThrowOutOfRange(const Json& json, std::string_view where) {
  throw JsonRecordError(fmt::format("{}: {} is out of range", where, ToJsonText(json)));
}

// Builds a place for the functions above, giving messages such as: member "price" of item:
// expected integer, found string "x".
std::string MemberPlace(std::string_view member, std::string_view record) {
  return fmt::format("member \"{}\" of {}", member, record);
}

void RequireObject(const Json& json, std::string_view record) {
  if (!json.is_object()) ThrowWrongKind(json, "object", record);
}

}  // namespace eng::json_record
