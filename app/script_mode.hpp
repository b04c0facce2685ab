#pragma once
// Running an automation script, headless or in a window that shows every frame.

#include "app/game_session.hpp"
#include "app/options.hpp"
#include "app/script_runner.hpp"
#include "engine/data/clock.hpp"

namespace app {

// Reads the script named by the options (a file, or "-" for standard input) and runs it.
int RunScriptFile(const AppOptions& options, GameSession& session, eng::ManualClock& clock,
                  ScreenshotFunction screenshot, ScriptRunner::FrameObserver observer = {});

}  // namespace app
