/*
 * Shortens an integer for display: the largest threshold reached picks the divisor and the suffix,
 * and TwoDecimals formats the quotient.
 */
#include "game/economy/short_number_text.hpp"

#include <cmath>

namespace game {
namespace {
// "0.##": two decimals rounded half away from zero, trailing zeros and a bare point dropped.
std::string TwoDecimals(float quotient) {
  // Works in whole hundredths: 1,234,567 becomes 1.234567, then 123, so `whole` is 1, `fraction`
  // is 23 and the text is "1.23".
  const double hundredths = std::round(static_cast<double>(quotient) * 100.0);
  const long long whole = static_cast<long long>(hundredths) / 100;
  const long long fraction = static_cast<long long>(hundredths) % 100;
  std::string out = std::to_string(whole);
  if (fraction != 0) {
    out += '.';
    // The tens digit is written even when it is 0, so 105 hundredths give "1.05".
    out += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) out += static_cast<char>('0' + fraction % 10);
  }
  return out;
}
}  // namespace

std::string ShortNumberText(std::int32_t number, const std::array<std::string_view, 3>& suffixes) {
  if (number >= 1000000000)
    return TwoDecimals(static_cast<float>(number) / 1e9f) + std::string(suffixes[2]);
  if (number >= 1000000)
    return TwoDecimals(static_cast<float>(number) / 1e6f) + std::string(suffixes[1]);
  if (number >= 1000)
    return TwoDecimals(static_cast<float>(number) / 1e3f) + std::string(suffixes[0]);
  // Negative numbers reach this line too, whatever their size.
  return std::to_string(number);
}

}  // namespace game
