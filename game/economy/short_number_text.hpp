#pragma once
// The integer displays' format: the value over 10^9, 10^6 or 10^3 with at most two decimals,
// rounded, trailing zeros dropped, and a suffix; smaller values as plain digits.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// `suffixes` holds the thousands, millions and billions suffix.
std::string ShortNumberText(std::int32_t number, const std::array<std::string_view, 3>& suffixes);

}  // namespace game
