#include "app/options.hpp"

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
  CLI::App cli{"Lakeside Tycoon: six ponds, a restaurant and a merge board."};
  cli.add_flag("--headless", out.headless, "Run without a window, at a fixed frame time");
  cli.add_option("--dt", out.dt, "Frame time in seconds when headless (default 1/60)")
      ->check(CLI::PositiveNumber);
  auto* seed = cli.add_option("--seed", out.seed, "Seed of the random source");
  cli.add_option("--save", out.save, "Save file (default: the user's data folder), or :memory:");
  cli.add_option("--script", out.script,
                 "Automation script to run, one command a line ('-' reads standard input)");
  cli.add_option("--scene", out.scene, "Scene to open first (Pond, Restaurant, gallery)");
  cli.add_option("--screenshot", out.screenshot,
                 "Render offscreen and write a PNG of the last frame");
  cli.add_option("--frames", out.frames,
                 "Frames to run before the screenshot, or before a headless run ends")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--content", out.content,
                 "Folder of the authored content (default: the built-in one)");
  cli.add_option("--log-level", out.logLevel, "info, warning or error")
      ->check(CLI::IsMember({"info", "warning", "error"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  out.seedGiven = seed->count() > 0;
  return std::nullopt;
}

}  // namespace app
