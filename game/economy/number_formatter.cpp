#include "game/economy/number_formatter.hpp"

#include <array>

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
  // Dividing by 1000 k times and taking the first digit of the rest is, on the decimal
  // digits, a cut after the leading group: exact for any size, with no arithmetic at all.
  std::string digits = number.Abs().ToString();
  const std::size_t length = digits.size();
  if (length <= 3) return digits;
  const std::size_t index = (length - 1) / 3;
  const std::size_t wholeLength = length - 3 * index;
  std::string out = digits.substr(0, wholeLength);
  out += '.';
  out += digits[wholeLength];
  out += Suffix(index);
  return out;
}

}  // namespace game
