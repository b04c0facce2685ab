#pragma once
// The product's names, handed to the engine wherever it shows or files something under a name.

#include <string_view>

namespace app {

inline constexpr std::string_view kProductName = "Lakeside Tycoon";  // the window's title
// The program's short name: its save folder, and the first word of its messages on the terminal.
inline constexpr std::string_view kProgramName = "lakeside";
// How the player calls it in a sentence ("another Lakeside window").
inline constexpr std::string_view kShortProductName = "Lakeside";

}  // namespace app
