#pragma once
// Shortest round-trip text of a float or double, and reading one back: std::to_chars and
// std::from_chars where the C++ library has them for floating point; the browser build's
// library has not, and there fmt writes the text and strtod/strtof read it.

#include <charconv>
#include <concepts>

namespace eng {

std::to_chars_result FloatToChars(char* first, char* last, float value);
std::to_chars_result FloatToChars(char* first, char* last, double value);
// As std::from_chars in its general format: no leading blanks, no plus sign, no hex.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// The fmt and strtod forms themselves, built everywhere so that they are checked against the
// standard library's where it has one.
namespace portable {
template <class F>
concept Float = std::same_as<F, float> || std::same_as<F, double>;

template <Float F>
std::to_chars_result FloatToChars(char* first, char* last, F value);
template <Float F>
std::from_chars_result FloatFromChars(const char* first, const char* last, F& value);
}  // namespace portable

}  // namespace eng
