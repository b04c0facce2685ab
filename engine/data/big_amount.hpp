#pragma once
// Arbitrary-precision signed integer for every amount of money in the game.

#include <fmt/format.h>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/data/mpz_value.hpp"

namespace eng {

// Thrown by the strict parse; what() names the text that did not parse.
class AmountParseError : public std::runtime_error {
 public:
  explicit AmountParseError(std::string_view text);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

class BigAmount {
 public:
  BigAmount() = default;
  BigAmount(std::int64_t value);  // NOLINT(google-explicit-constructor): amounts mix with ints
  // Drops the fraction (towards zero). Non-finite input throws std::domain_error.
  static BigAmount FromDouble(double value);

  // Optional white space, optional sign, decimal digits, optional white space.
  static BigAmount Parse(std::string_view text);                // throws AmountParseError
  static bool TryParse(std::string_view text, BigAmount& out);  // false leaves out unchanged

  std::string ToString() const;  // decimal digits, leading '-' when negative, "0" for zero
  // Decimal digits of the absolute value (1 for zero), without converting it to text.
  std::size_t DigitCount() const;
  // The first `count` (1 to 18) decimal digits of the absolute value as a number, truncated:
  // 1234567 gives 123 for a count of 3. One division by a cached power of ten. A value with
  // fewer digits is returned whole.
  std::uint64_t LeadingDigits(std::size_t count) const;
  int Sign() const { return mpz_sgn(value_.get()); }
  bool IsZero() const { return Sign() == 0; }
  BigAmount Abs() const;
  double ToDouble() const;
  bool FitsInt64() const;
  std::int64_t ToInt64() const;  // only when FitsInt64()
  mpz_srcptr raw() const { return value_.get(); }

  BigAmount& operator+=(const BigAmount& o);
  BigAmount& operator-=(const BigAmount& o);
  BigAmount& operator*=(const BigAmount& o);
  BigAmount& operator/=(
      const BigAmount& o);  // truncates toward zero; throws std::domain_error on 0
  BigAmount& operator%=(const BigAmount& o);

  friend BigAmount operator+(BigAmount a, const BigAmount& b) { return a += b; }
  friend BigAmount operator-(BigAmount a, const BigAmount& b) { return a -= b; }
  friend BigAmount operator*(BigAmount a, const BigAmount& b) { return a *= b; }
  friend BigAmount operator/(BigAmount a, const BigAmount& b) { return a /= b; }
  friend BigAmount operator%(BigAmount a, const BigAmount& b) { return a %= b; }
  BigAmount operator-() const;

  friend bool operator==(const BigAmount& a, const BigAmount& b) {
    return mpz_cmp(a.value_.get(), b.value_.get()) == 0;
  }
  friend std::strong_ordering operator<=>(const BigAmount& a, const BigAmount& b) {
    const int c = mpz_cmp(a.value_.get(), b.value_.get());
    return c < 0 ? std::strong_ordering::less
                 : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
  }

 private:
  MpzValue value_;
};

// Decimal text, so that test failures and logs show the number.
std::ostream& operator<<(std::ostream& out, const BigAmount& amount);

}  // namespace eng

template <>
struct std::hash<eng::BigAmount> {
  std::size_t operator()(const eng::BigAmount& amount) const noexcept;
};

// fmt::format("{}", amount) writes the decimal text; width and fill work as for text.
template <>
struct fmt::formatter<eng::BigAmount> : fmt::formatter<std::string_view> {
  template <typename FormatContext>
  auto format(const eng::BigAmount& amount, FormatContext& ctx) const {
    return fmt::formatter<std::string_view>::format(amount.ToString(), ctx);
  }
};
