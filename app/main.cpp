/*
 * Parses the command line and runs one mode, whose result is the exit code; the bot wins over
 * headless, headless over a screenshot.
 */
#include "app/bot/bot_mode.hpp"
#include "app/headless_mode.hpp"
#include "app/options.hpp"
#include "app/screenshot.hpp"
#include "app/window_mode.hpp"

int main(int argc, char** argv) {
  app::AppOptions options;
  if (auto code = app::ParseOptions(argc, argv, options)) return *code;
  if (options.bot) return app::RunBot(options);
  if (options.headless) return app::RunHeadless(options);
  if (!options.screenshot.empty()) return app::RunScreenshot(options);
  return app::RunWindow(options);
}
