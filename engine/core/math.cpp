/*
 * Reads colour text: after a '#' the characters are hex digits, and other text is looked up in a
 * small table of names. Text that fits neither form gives no colour rather than a default one.
 */
#include "engine/core/math.hpp"

#include <array>
#include <cctype>

namespace eng {
namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit; 'B' gives 1 + 10 = 11.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast matters because tolower is undefined for negative values, which a plain char may
  // hold.
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first, so std::equal cannot read past the end of b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<Color> Color::ParseHtml(std::string_view text) {
  struct Named {
    std::string_view name;
    unsigned rgb;
  };
  static constexpr std::array<Named, 12> kNames = {{{"red", 0xFF0000},
                                                    {"cyan", 0x00FFFF},
                                                    {"blue", 0x0000FF},
                                                    {"darkblue", 0x0000A0},
                                                    {"lightblue", 0xADD8E6},
                                                    {"purple", 0x800080},
                                                    {"yellow", 0xFFFF00},
                                                    {"lime", 0x00FF00},
                                                    {"magenta", 0xFF00FF},
                                                    {"white", 0xFFFFFF},
                                                    {"black", 0x000000},
                                                    {"grey", 0x808080}}};
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    for (const Named& n : kNames)
      if (SameIgnoringCase(n.name, text)) return Hex(n.rgb);
    return std::nullopt;
  }
  const std::string_view digits = text.substr(1);
  // Every digit is checked here, so channel below never works with a -1.
  for (const char c : digits)
    if (HexDigit(c) < 0) return std::nullopt;
  // One digit per channel stands for that digit twice ("#F80" is "#FF8800").
  const std::size_t width = digits.size() <= 4 ? 1 : 2;
  auto channel = [&](std::size_t index) {
    int value = 0;
    for (std::size_t i = 0; i < width; ++i)
      value = value * 16 + HexDigit(digits[index * width + i]);
    // A single F gives 15 * 17 = 255 and a single 8 gives 136, which is 0x88; the pair "80" gives
    // 8 * 16 + 0 = 128.
    return static_cast<float>(width == 1 ? value * 17 : value) / 255.f;
  };
  switch (digits.size()) {
    case 3:
    case 6:
      return Color(channel(0), channel(1), channel(2));
    case 4:
    case 8:
      return Color(channel(0), channel(1), channel(2), channel(3));
    default:
      // Other lengths, including a lone '#', are refused before any channel is read.
      return std::nullopt;
  }
}

}  // namespace eng
