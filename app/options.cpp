#include "app/options.hpp"

#include <CLI/CLI.hpp>

#include "app/version.hpp"

namespace app {

// Each option's text ends with its default, as in the README's option table.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
  CLI::App cli{"Lakeside Tycoon: six ponds, a restaurant and a merge board."};
  cli.set_version_flag("--version", VersionLine(),
                       "Print the version and the commit it was built from, and exit");
  cli.add_flag("--headless", out.headless,
               "Run without a window, at a fixed frame time (default: off)");
  cli.add_option("--dt", out.dt, "Frame time in seconds when headless (default: 1/60)")
      ->check(CLI::PositiveNumber);
  auto* seed =
      cli.add_option("--seed", out.seed, "Seed of the random source (default: a new one each run)");
  cli.add_option("--save", out.save,
                 "Save file, or :memory: (default: $XDG_DATA_HOME/lakeside/save.db)");
  cli.add_option("--script", out.script,
                 "Automation script to run, one command a line; '-' reads standard input "
                 "(default: none)");
  cli.add_option("--scene", out.scene,
                 "Scene to open first: Pond, Restaurant or gallery (default: Pond)");
  cli.add_option("--screenshot", out.screenshot,
                 "Render offscreen and write a PNG of the last frame (default: none)");
  cli.add_option("--frames", out.frames,
                 "Frames to run before the screenshot, or before a headless run ends; 0 runs "
                 "on (a screenshot takes 1) (default: 0)")
      ->check(CLI::NonNegativeNumber);
  cli.add_option("--content", out.content,
                 "Folder of the authored content (default: the installed content, or the "
                 "checkout's content/)");
  cli.add_option("--log-level", out.logLevel, "info, warning or error (default: info)")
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
