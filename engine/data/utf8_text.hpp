#pragma once
// Texts that reach the log come from anywhere (a stored value, a file): these keep them valid
// UTF-8, so a log reader or a terminal never meets half a character.

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The longest start of `text` of at most `maxBytes` bytes that ends between two characters.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// `text` with every byte that is not part of a well-formed UTF-8 character replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

}  // namespace eng
