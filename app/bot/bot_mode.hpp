#pragma once

#include "app/options.hpp"

namespace app {

// The exit code of a bot run that missed a goal of the curve.
inline constexpr int kExitGoalMissed = 5;

// `--bot`: plays the game headless with the bot's break pattern for --until hours, writes the
// milestones, the samples, the plot and the report into --bot-out, prints the report, and exits
// 0 when every goal is met.
int RunBot(const AppOptions& options);

}  // namespace app
