#pragma once

#include <string>

#include "app/options.hpp"

namespace app {

// The game in a window, played with the mouse. Without a display it says how to run headless.
int RunWindow(const AppOptions& options);
// What the game says, after its reason, when it cannot open a window.
std::string NoDisplayAdvice();

}  // namespace app
