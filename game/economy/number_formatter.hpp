#pragma once
// Every amount the player sees, as a short text with a thousands suffix: 1234567 -> "1.2m".

#include <string>

#include "engine/data/big_amount.hpp"

namespace game {

class NumberFormatter {
 public:
  // The sign is not shown; the tenths digit is truncated, never rounded.
  static std::string FormatBigNumber(const eng::BigAmount& number);
  // "", "k", "m", "b", "t", then "aa", "ab", ... "zz", then three letters from "aaa" on.
  static std::string Suffix(std::size_t index);
};

}  // namespace game
