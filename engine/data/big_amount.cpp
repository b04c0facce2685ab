#include "engine/data/big_amount.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <unordered_map>

namespace eng {
namespace {

static_assert(sizeof(long) == sizeof(std::int64_t), "GMP's signed long must hold an int64");
static_assert(sizeof(mp_limb_t) >= sizeof(std::uint64_t), "18 digits must fit in one limb");

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Checks the syntax and, when it holds, returns the digits with their sign applied.
bool ParseDigits(std::string_view text, mpz_class& out) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
    negative = text[begin] == '-';
    ++begin;
  }
  if (begin == end) return false;
  for (std::size_t i = begin; i < end; ++i) {
    if (!IsDigit(text[i])) return false;
  }
  // mpz_set_str wants a terminated string and would also skip inner blanks, which the
  // check above already rules out. The buffer is kept, so that reading amounts allocates only
  // the number itself.
  thread_local std::string digits;
  digits.assign(text.substr(begin, end - begin));
  // Digits only, so the set cannot fail; it reuses the storage `out` already has.
  if (mpz_set_str(out.get_mpz_t(), digits.c_str(), 10) != 0) return false;
  if (negative) mpz_neg(out.get_mpz_t(), out.get_mpz_t());
  return true;
}

// 10^exponent, kept once computed: formatting divides by the same few powers again and again.
// The table only grows with the sizes of the amounts shown, and is dropped when it grows large.
const mpz_class& PowerOfTen(std::size_t exponent) {
  constexpr std::size_t kMaxKept = 256;
  thread_local std::unordered_map<std::size_t, mpz_class> powers;
  if (const auto found = powers.find(exponent); found != powers.end()) return found->second;
  if (powers.size() >= kMaxKept) powers.clear();
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
  return powers.emplace(exponent, std::move(power)).first->second;
}

}  // namespace

AmountParseError::AmountParseError(std::string_view text)
    : std::runtime_error(fmt::format("malformed amount \"{}\"", text)), text_(text) {}

BigAmount::BigAmount(std::int64_t value) : value_(static_cast<long>(value)) {}

BigAmount BigAmount::FromDouble(double value) {
  if (!std::isfinite(value)) throw std::domain_error("amount from a non-finite number");
  // mpz_set_d truncates toward zero.
  return BigAmount(mpz_class(value));
}

BigAmount BigAmount::Parse(std::string_view text) {
  BigAmount result;
  if (!ParseDigits(text, result.value_)) throw AmountParseError(text);
  return result;
}

bool BigAmount::TryParse(std::string_view text, BigAmount& out) {
  return ParseDigits(text, out.value_);
}

std::string BigAmount::ToString() const {
  return value_.get_str(10);
}

std::size_t BigAmount::DigitCount() const {
  const mpz_srcptr raw = value_.get_mpz_t();
  // GMP's count is exact or one too many; the power of ten below it tells which.
  const std::size_t estimate = mpz_sizeinbase(raw, 10);
  if (estimate <= 1) return 1;
  return mpz_cmpabs(raw, PowerOfTen(estimate - 1).get_mpz_t()) < 0 ? estimate - 1 : estimate;
}

std::uint64_t BigAmount::LeadingDigits(std::size_t count) const {
  if (count == 0 || count > 18) throw std::invalid_argument("leading digits: 1 to 18 of them");
  const std::size_t digits = DigitCount();
  const mpz_srcptr raw = value_.get_mpz_t();
  if (digits <= count) return mpz_getlimbn(raw, 0);  // at most 18 digits: one limb
  mpz_class leading;
  mpz_tdiv_q(leading.get_mpz_t(), raw, PowerOfTen(digits - count).get_mpz_t());
  return mpz_getlimbn(leading.get_mpz_t(), 0);
}

BigAmount BigAmount::Abs() const {
  return BigAmount(mpz_class(abs(value_)));
}

double BigAmount::ToDouble() const {
  return value_.get_d();
}

bool BigAmount::FitsInt64() const {
  return value_.fits_slong_p();
}

std::int64_t BigAmount::ToInt64() const {
  return static_cast<std::int64_t>(value_.get_si());
}

BigAmount& BigAmount::operator+=(const BigAmount& o) {
  value_ += o.value_;
  return *this;
}

BigAmount& BigAmount::operator-=(const BigAmount& o) {
  value_ -= o.value_;
  return *this;
}

BigAmount& BigAmount::operator*=(const BigAmount& o) {
  value_ *= o.value_;
  return *this;
}

BigAmount& BigAmount::operator/=(const BigAmount& o) {
  if (o.IsZero()) throw std::domain_error("amount divided by zero");
  mpz_tdiv_q(value_.get_mpz_t(), value_.get_mpz_t(), o.value_.get_mpz_t());
  return *this;
}

BigAmount& BigAmount::operator%=(const BigAmount& o) {
  if (o.IsZero()) throw std::domain_error("amount divided by zero");
  // The remainder that goes with truncating division: it takes the sign of the dividend.
  mpz_tdiv_r(value_.get_mpz_t(), value_.get_mpz_t(), o.value_.get_mpz_t());
  return *this;
}

BigAmount BigAmount::operator-() const {
  return BigAmount(mpz_class(-value_));
}

std::ostream& operator<<(std::ostream& out, const BigAmount& amount) {
  return out << amount.ToString();
}

}  // namespace eng

std::size_t std::hash<eng::BigAmount>::operator()(const eng::BigAmount& amount) const noexcept {
  const mpz_srcptr raw = amount.raw().get_mpz_t();
  std::size_t seed = std::hash<int>{}(mpz_sgn(raw));
  const std::size_t limbs = mpz_size(raw);
  for (std::size_t i = 0; i < limbs; ++i) {
    const std::size_t limb = std::hash<mp_limb_t>{}(mpz_getlimbn(raw, static_cast<mp_size_t>(i)));
    seed ^= limb + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  }
  return seed;
}
