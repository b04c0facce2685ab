#include "game/economy/number_formatter.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace game {

std::string NumberFormatter::Suffix(std::size_t index) {
  static constexpr std::array<const char*, 5> kNamed = {"", "k", "m", "b", "t"};
  if (index < kNamed.size()) return kNamed[index];
  std::size_t n = index - kNamed.size();
  // Two letters cover 26 x 26 suffixes; past "zz" (amounts beyond 10^2040) more letters follow
  // in the same order rather than running off the alphabet.
  std::size_t letters = 2;
  std::size_t span = 26 * 26;
  while (n >= span) {
    n -= span;
    ++letters;
    span *= 26;
  }
  std::string out(letters, 'a');
  for (std::size_t i = letters; i-- > 0;) {
    out[i] = static_cast<char>('a' + n % 26);
    n /= 26;
  }
  return out;
}

std::string NumberFormatter::FormatBigNumber(const eng::BigAmount& number) {
  // Dividing by 1000 k times leaves the leading group of digits, and the tenths digit of the
  // rest is the digit after it: both come from the number's length and its first digits.
  const std::size_t length = number.DigitCount();
  if (length <= 3) return std::to_string(number.LeadingDigits(3));
  const std::size_t index = (length - 1) / 3;
  const std::size_t wholeLength = length - 3 * index;
  const std::uint64_t leading = number.LeadingDigits(wholeLength + 1);
  std::string out = std::to_string(leading / 10);
  out += '.';
  out += static_cast<char>('0' + leading % 10);
  out += Suffix(index);
  return out;
}

}  // namespace game
