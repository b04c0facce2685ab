#pragma once
// What both modes do before the first frame: pick the save, the seed and the log level.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/game_session.hpp"
#include "app/options.hpp"

namespace app {

// Opens the save named by the options (moving an unreadable one aside), or prints why it cannot
// and returns nullopt.
std::optional<SessionSettings> PrepareSession(const AppOptions& options,
                                              std::shared_ptr<eng::Clock> clock);

eng::LogLevel ParseLogLevel(const std::string& text);
// The level the options ask for, or the mode's own when they name none.
eng::LogLevel LogLevelFor(const AppOptions& options);

}  // namespace app
