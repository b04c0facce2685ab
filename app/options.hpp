#pragma once
// The command line of the executable.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
  bool headless = false;
  double dt = 1.0 / 60.0;
  std::uint64_t seed = 0;
  bool seedGiven = false;
  std::string save;    // empty: the user's data folder
  std::string script;  // file, or "-" for standard input
  std::string scene;   // empty: the first scene
  std::string screenshot;
  int frames = 0;
  // `--window WxH`: the window's size in pixels (0 x 0: the window fits the screen, 540 x 960
  // for a screenshot).
  int windowWidth = 0;
  int windowHeight = 0;
  std::string content;  // empty: the built-in content folder
  // Empty: warning in a window a player plays, info headless, scripted or for a screenshot
  // (checks read the game's information lines).
  std::string logLevel;
  // `--bot`: a greedy player plays headless at full speed for `untilHours` of game time (breaks
  // included) and writes its files into `botOut`.
  bool bot = false;
  double untilHours = 72;
  std::string botOut = "bot-run";
};

// Parses argv; on --help or an error prints and returns the exit code to use.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out);

}  // namespace app
