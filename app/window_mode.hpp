#pragma once

#include "app/options.hpp"

namespace app {

// The game in a window, played with the mouse. Without a display it says how to run headless.
int RunWindow(const AppOptions& options);

}  // namespace app
