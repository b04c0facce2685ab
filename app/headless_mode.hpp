#pragma once

#include "app/options.hpp"

namespace app {

// `--headless`: the automation runner when a script is given, otherwise the game at a fixed
// frame time for --frames frames (or until interrupted); with neither it prints its usage.
int RunHeadless(const AppOptions& options);

}  // namespace app
