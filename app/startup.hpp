#pragma once
// What both modes do before the first frame: pick the save, the seed and the log level.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/game_session.hpp"
#include "app/options.hpp"

namespace app {

// Exit codes of a start that stops before the first frame (the README lists every exit code).
inline constexpr int kExitContent = 1;       // a content file breaks its rules
inline constexpr int kExitSaveInUse = 3;     // another copy of the game has this save open
inline constexpr int kExitSaveUnusable = 4;  // the save cannot be opened or created

struct PreparedSession {
  std::optional<SessionSettings> settings;  // empty when the start stops here
  int exitCode = 0;                         // then: why,
  std::string message;                      // and what was printed on standard error
};

// Checks every content file, then opens the save named by the options (moving an unreadable one
// aside), or prints why it cannot and gives the exit code. A second copy on the same save stops
// here and touches nothing.
PreparedSession PrepareSession(const AppOptions& options, std::shared_ptr<eng::Clock> clock);

// Only a window the player plays in, with no script, screenshot or bot, keeps its game in the
// player's save when no --save names one; the others play on a save that keeps nothing.
inline constexpr const char* kKeepNothing = ":memory:";
bool PlaysOnThePlayersSave(const AppOptions& options);

eng::LogLevel ParseLogLevel(const std::string& text);
// The level the options ask for, or the mode's own when they name none.
eng::LogLevel LogLevelFor(const AppOptions& options);

}  // namespace app
