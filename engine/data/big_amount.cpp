#include "engine/data/big_amount.hpp"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <cstddef>
#include <functional>
#include <unordered_map>

namespace eng {
namespace {

// Where GMP's long holds an int64 (64-bit Linux) the values go through it directly; where it is
// 32 bits (wasm32, with 32-bit limbs) they are put together from two halves.
constexpr bool kLongHoldsInt64 = sizeof(long) >= sizeof(std::int64_t);
constexpr int kLimbBits = static_cast<int>(sizeof(mp_limb_t) * CHAR_BIT);
static_assert(kLimbBits == 32 || kLimbBits == 64, "limbs of 32 or 64 bits");

void SetInt64(mpz_ptr out, std::int64_t value) {
  if constexpr (kLongHoldsInt64) {
    mpz_set_si(out, static_cast<long>(value));
  } else {
    // value = high * 2^32 + low, with low in [0, 2^32): both halves fit a 32-bit long.
    const auto high = static_cast<long>(value >> 32);
    const auto low = static_cast<unsigned long>(static_cast<std::uint64_t>(value) & 0xffffffffU);
    mpz_set_si(out, high);
    mpz_mul_2exp(out, out, 32);
    mpz_add_ui(out, out, low);
  }
}

// The low 64 bits of the absolute value.
std::uint64_t LowMagnitude(mpz_srcptr value) {
  if constexpr (kLimbBits == 64) {
    return static_cast<std::uint64_t>(mpz_getlimbn(value, 0));
  } else {
    return static_cast<std::uint64_t>(mpz_getlimbn(value, 0)) |
           (static_cast<std::uint64_t>(mpz_getlimbn(value, 1)) << (kLimbBits % 64));
  }
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Checks the syntax and, when it holds, returns the digits with their sign applied.
bool ParseDigits(std::string_view text, MpzValue& out) {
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
  if (mpz_set_str(out.get(), digits.c_str(), 10) != 0) return false;
  if (negative) mpz_neg(out.get(), out.get());
  return true;
}

// 10^exponent, kept once computed: formatting divides by the same few powers again and again.
// The table only grows with the sizes of the amounts shown, and is dropped when it grows large.
const MpzValue& PowerOfTen(std::size_t exponent) {
  constexpr std::size_t kMaxKept = 256;
  thread_local std::unordered_map<std::size_t, MpzValue> powers;
  if (const auto found = powers.find(exponent); found != powers.end()) return found->second;
  if (powers.size() >= kMaxKept) powers.clear();
  MpzValue power;
  mpz_ui_pow_ui(power.get(), 10, static_cast<unsigned long>(exponent));
  return powers.emplace(exponent, std::move(power)).first->second;
}

}  // namespace

AmountParseError::AmountParseError(std::string_view text)
    : std::runtime_error(fmt::format("malformed amount \"{}\"", text)), text_(text) {}

BigAmount::BigAmount(std::int64_t value) {
  SetInt64(value_.get(), value);
}

BigAmount BigAmount::FromDouble(double value) {
  if (!std::isfinite(value)) throw std::domain_error("amount from a non-finite number");
  // mpz_set_d truncates toward zero.
  BigAmount result;
  mpz_set_d(result.value_.get(), value);
  return result;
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
  // Room for every digit, the sign and the terminator; the count may be one too many.
  std::string text(mpz_sizeinbase(value_.get(), 10) + 2, '\0');
  mpz_get_str(text.data(), 10, value_.get());
  text.resize(text.find('\0'));
  return text;
}

std::size_t BigAmount::DigitCount() const {
  const mpz_srcptr raw = value_.get();
  // GMP's count is exact or one too many; the power of ten below it tells which.
  const std::size_t estimate = mpz_sizeinbase(raw, 10);
  if (estimate <= 1) return 1;
  return mpz_cmpabs(raw, PowerOfTen(estimate - 1).get()) < 0 ? estimate - 1 : estimate;
}

std::uint64_t BigAmount::LeadingDigits(std::size_t count) const {
  if (count == 0 || count > 18) throw std::invalid_argument("leading digits: 1 to 18 of them");
  const std::size_t digits = DigitCount();
  const mpz_srcptr raw = value_.get();
  if (digits <= count) return LowMagnitude(raw);  // at most 18 digits: fits 64 bits
  MpzValue leading;
  mpz_tdiv_q(leading.get(), raw, PowerOfTen(digits - count).get());
  return LowMagnitude(leading.get());
}

BigAmount BigAmount::Abs() const {
  BigAmount result;
  mpz_abs(result.value_.get(), value_.get());
  return result;
}

double BigAmount::ToDouble() const {
  return mpz_get_d(value_.get());
}

bool BigAmount::FitsInt64() const {
  if constexpr (kLongHoldsInt64) {
    return mpz_fits_slong_p(value_.get()) != 0;
  } else {
    // |value| < 2^63, or exactly -2^63.
    const std::size_t bits = mpz_sizeinbase(value_.get(), 2);
    if (bits <= 63) return true;
    return bits == 64 && mpz_sgn(value_.get()) < 0 && mpz_scan1(value_.get(), 0) == 63;
  }
}

std::int64_t BigAmount::ToInt64() const {
  if constexpr (kLongHoldsInt64) {
    return static_cast<std::int64_t>(mpz_get_si(value_.get()));
  } else {
    // Two's complement of the magnitude: also right for -2^63.
    const std::uint64_t magnitude = LowMagnitude(value_.get());
    return static_cast<std::int64_t>(mpz_sgn(value_.get()) < 0 ? ~magnitude + 1 : magnitude);
  }
}

BigAmount& BigAmount::operator+=(const BigAmount& o) {
  mpz_add(value_.get(), value_.get(), o.value_.get());
  return *this;
}

BigAmount& BigAmount::operator-=(const BigAmount& o) {
  mpz_sub(value_.get(), value_.get(), o.value_.get());
  return *this;
}

BigAmount& BigAmount::operator*=(const BigAmount& o) {
  mpz_mul(value_.get(), value_.get(), o.value_.get());
  return *this;
}

BigAmount& BigAmount::operator/=(const BigAmount& o) {
  if (o.IsZero()) throw std::domain_error("amount divided by zero");
  mpz_tdiv_q(value_.get(), value_.get(), o.value_.get());
  return *this;
}

BigAmount& BigAmount::operator%=(const BigAmount& o) {
  if (o.IsZero()) throw std::domain_error("amount divided by zero");
  // The remainder that goes with truncating division: it takes the sign of the dividend.
  mpz_tdiv_r(value_.get(), value_.get(), o.value_.get());
  return *this;
}

BigAmount BigAmount::operator-() const {
  BigAmount result;
  mpz_neg(result.value_.get(), value_.get());
  return result;
}

std::ostream& operator<<(std::ostream& out, const BigAmount& amount) {
  return out << amount.ToString();
}

}  // namespace eng

std::size_t std::hash<eng::BigAmount>::operator()(const eng::BigAmount& amount) const noexcept {
  const mpz_srcptr raw = amount.raw();
  std::size_t seed = std::hash<int>{}(mpz_sgn(raw));
  const std::size_t limbs = mpz_size(raw);
  for (std::size_t i = 0; i < limbs; ++i) {
    const std::size_t limb = std::hash<mp_limb_t>{}(mpz_getlimbn(raw, static_cast<mp_size_t>(i)));
    seed ^= limb + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  }
  return seed;
}
