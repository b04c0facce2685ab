#pragma once
// Pictures of the game without a display, through SDL's offscreen driver.

#include "app/options.hpp"
#include "app/script_runner.hpp"

namespace app {

// `--screenshot FILE --frames N`: runs N frames of a new game (or of --save) and writes a PNG.
int RunScreenshot(const AppOptions& options);

// For the runner's `screenshot FILE`: renders the world's current frame offscreen. The renderer
// is made on first use, with the window size the options give.
ScreenshotFunction OffscreenScreenshot(const AppOptions& options);

}  // namespace app
