#include "app/options.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>

namespace app {
namespace {

// Checks that name the rule in a few words (CLI11's own print the full range of a double).
CLI::Validator PositiveSeconds() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        double value = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value) ||
            value <= 0)
          return "must be a number of seconds above 0, not \"" + text + "\"";
        return {};
      },
      "SECONDS>0");
}

CLI::Validator WholeNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        std::uint64_t value = 0;
        // from_chars on an unsigned type refuses a sign, so "-5" is refused here, not wrapped.
        const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
          return "must be a whole number of 0 or more, not \"" + text + "\"";
        return {};
      },
      "N>=0");
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
  CLI::App cli{"Lakeside Tycoon: six ponds, a restaurant and a merge board."};
  cli.add_flag("--headless", out.headless, "Run without a window, at a fixed frame time");
  cli.add_option("--dt", out.dt, "Frame time in seconds when headless (default 1/60)")
      ->check(PositiveSeconds());
  auto* seed =
      cli.add_option("--seed", out.seed, "Seed of the random source")->check(WholeNumber());
  cli.add_option("--save", out.save, "Save file (default: the user's data folder), or :memory:");
  cli.add_option("--script", out.script,
                 "Automation script to run, one command a line ('-' reads standard input)");
  cli.add_option("--scene", out.scene, "Scene to open first (Pond, Restaurant, gallery)");
  cli.add_option("--screenshot", out.screenshot,
                 "Render offscreen and write a PNG of the last frame");
  cli.add_option("--frames", out.frames,
                 "Frames to run before the screenshot, or before a headless run ends")
      ->check(WholeNumber());
  cli.add_option("--content", out.content,
                 "Folder of the authored content (default: the built-in one)");
  cli.add_option("--log-level", out.logLevel, "info, warning or error")
      ->check(CLI::IsMember({"info", "warning", "error"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return cli.exit(e);  // --help
  } catch (const CLI::ParseError& e) {
    // One short line and the runner's exit code for what it does not understand.
    std::cerr << "lakeside: " << e.what() << " (--help lists the options)\n";
    return 2;
  }
  out.seedGiven = seed->count() > 0;
  return std::nullopt;
}

}  // namespace app
