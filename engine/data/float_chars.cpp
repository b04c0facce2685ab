/*
 * Converts floating-point numbers to and from text along one of two routes chosen at compile time.
 * The public overloads forward to ToChars and FromChars, which call either the standard library or
 * the portable templates. The portable reader first limits what strtod may see, then turns its
 * result into the pointer and error code of std::from_chars.
 */
#include "engine/data/float_chars.hpp"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace eng {
namespace {

// The end of the text strtod may read: from_chars takes no blanks, plus sign or hexadecimal,
// which strtod would (of "0x10" it reads the "0"). Null when no number starts the text.
const char* NumberLimit(const char* first, const char* last) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (p == last) return nullptr;
  const char c = *p;
  if (c == '0' && p + 1 != last && (p[1] == 'x' || p[1] == 'X')) return p + 1;
  // The letters let "inf" and "nan" through. This looks at one character only; a lone "." passes
  // here and is refused once strtod converts nothing.
  const bool starts =
      (c >= '0' && c <= '9') || c == '.' || c == 'i' || c == 'I' || c == 'n' || c == 'N';
  return starts ? last : nullptr;
}

}  // namespace

namespace portable {

template <Float F>
std::to_chars_result FloatToChars(char* first, char* last, F value) {
  const auto size = static_cast<std::size_t>(last - first);
  const auto written = fmt::format_to_n(first, size, "{}", value);
  // format_to_n stops at size characters but reports the full length, so a larger count means the
  // text was cut.
  if (written.size > size) return {last, std::errc::value_too_large};
  return {written.out, std::errc()};
}

template <Float F>
std::from_chars_result FloatFromChars(const char* first, const char* last, F& value) {
  const char* const limit = NumberLimit(first, last);
  if (!limit) return {first, std::errc::invalid_argument};
  const std::string text(first, limit);  // strtod wants a terminated string
  char* end = nullptr;
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // spoil a good result.
  errno = 0;
  F parsed;
  if constexpr (sizeof(F) == sizeof(float)) {
    // Reads straight to float; going through double could round twice.
    parsed = std::strtof(text.c_str(), &end);
  } else {
    parsed = std::strtod(text.c_str(), &end);
  }
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  // end points into the copy, so its offset is carried over to the caller's buffer.
  const char* stop = first + (end - text.c_str());
  // value stays untouched, yet the pointer is already past the number, as with std::from_chars.
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
}

// The header only declares these templates, so other translation units link against these
// instantiations.
template std::to_chars_result FloatToChars(char*, char*, float);
template std::to_chars_result FloatToChars(char*, char*, double);
template std::from_chars_result FloatFromChars(const char*, const char*, float&);
template std::from_chars_result FloatFromChars(const char*, const char*, double&);

}  // namespace portable

namespace {

// The browser build's C++ library declares the floating-point overloads deleted.
#ifdef __EMSCRIPTEN__
constexpr bool kStandardFloatChars = false;
#else
constexpr bool kStandardFloatChars = true;
#endif

// Has to be a template: only there does if constexpr leave the branch not taken uninstantiated, so
// a deleted std::to_chars overload is never selected.
template <portable::Float F>
std::to_chars_result ToChars(char* first, char* last, F value) {
  if constexpr (kStandardFloatChars) {
    return std::to_chars(first, last, value);
  } else {
    return portable::FloatToChars(first, last, value);
  }
}

template <portable::Float F>
std::from_chars_result FromChars(const char* first, const char* last, F& value) {
  if constexpr (kStandardFloatChars) {
    return std::from_chars(first, last, value);
  } else {
    return portable::FloatFromChars(first, last, value);
  }
}

}  // namespace

std::to_chars_result FloatToChars(char* first, char* last, float value) {
  return ToChars(first, last, value);
}

std::to_chars_result FloatToChars(char* first, char* last, double value) {
  return ToChars(first, last, value);
}

// Text after the number is no error: "1.5abc" gives 1.5 and a pointer to the "a". Callers that
// need the whole text must compare the pointer with last.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return FromChars(first, last, value);
}

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return FromChars(first, last, value);
}

}  // namespace eng
