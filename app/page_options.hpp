#pragma once
// What the game's web page was opened with: its address's parameters, handed over by the page as
// "name=value" words. Parameters the game does not know are left alone (an address shared or
// saved to a home screen may carry others).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The player's own save in the browser.
inline constexpr std::string_view kPlayerSaveName = "save";

struct PageOptions {
  std::string script;      // where the page put the runner script; empty: the game is played
  std::string scriptName;  // the script's address, for messages
  bool scriptMissing = false;
  std::optional<std::uint64_t> seed;
  // The kept save's name; empty with a script: a save that keeps nothing.
  std::string save;
  bool saveInUse = false;  // another page of this browser has the save open
  std::string scene;
  int width = 0;  // CSS pixels of the game's canvas; 0: it fits the page
  int height = 0;
};

// A save name is also a file name and a storage key: letters, digits, '-' and '_', 1 to 64.
bool IsSaveName(std::string_view name);

// Parses the words; the error names the first parameter that is wrong.
std::optional<std::string> ParsePageOptions(const std::vector<std::string>& words,
                                            PageOptions& out);

}  // namespace app
