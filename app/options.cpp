#include "app/options.hpp"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>

#include "app/version.hpp"
#include "engine/data/float_chars.hpp"

namespace app {
namespace {

// The whole text is a finite number above 0 and at most `most`.
bool IsPositiveNumber(const std::string& text, double most) {
  double value = 0;
  const auto r = eng::FloatFromChars(text.data(), text.data() + text.size(), value);
  return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(value) &&
         value > 0 && value <= most;
}

// Checks that name the rule in a few words (CLI11's own print the full range of a double).
CLI::Validator PositiveSeconds() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (!IsPositiveNumber(text, std::numeric_limits<double>::max()))
          return "must be a number of seconds above 0, not \"" + text + "\"";
        return {};
      },
      "SECONDS>0");
}

CLI::Validator PositiveHours() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // A year of game time is far past the last goal, and keeps the files a sane size.
        if (!IsPositiveNumber(text, 24 * 365))
          return "must be a number of hours above 0 and at most 8760, not \"" + text + "\"";
        return {};
      },
      "HOURS>0");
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

// Each option's text ends with its default, as in the README's option table.
std::optional<int> ParseOptions(int argc, char** argv, AppOptions& out) {
  CLI::App cli{"Lakeside Tycoon: six ponds, a restaurant and a merge board."};
  cli.set_version_flag("--version", VersionLine(),
                       "Print the version and the commit it was built from, and exit");
  cli.add_flag("--headless", out.headless,
               "Run without a window, at a fixed frame time (default: off)");
  cli.add_option("--dt", out.dt, "Frame time in seconds when headless (default: 1/60)")
      ->check(PositiveSeconds());
  auto* seed =
      cli.add_option("--seed", out.seed,
                     "Seed of the random source (default: a new one each run; 1 with --bot)")
          ->check(WholeNumber());
  cli.add_option("--save", out.save,
                 "Save file, or :memory: (default: $XDG_DATA_HOME/lakeside/save.db; :memory: with "
                 "--bot)");
  cli.add_option("--script", out.script,
                 "Automation script to run, one command a line; '-' reads standard input "
                 "(default: none)");
  cli.add_option("--scene", out.scene,
                 "Scene to open first: Pond, Restaurant or gallery (default: Pond)");
  cli.add_option("--screenshot", out.screenshot,
                 "Render offscreen and write a PNG of the last frame (default: none)");
  cli.add_option("--frames", out.frames,
                 "Frames to run before the screenshot (0 takes 1), or before a headless run "
                 "ends (default: 0)")
      ->check(WholeNumber());
  cli.add_option("--content", out.content,
                 "Folder of the authored content (default: the installed content, or the "
                 "checkout's content/)");
  cli.add_option("--log-level", out.logLevel,
                 "info, warning or error (default: warning in a window, error with --bot, info "
                 "otherwise)")
      ->check(CLI::IsMember({"info", "warning", "error"}));
  cli.add_flag("--bot", out.bot,
               "A greedy player plays the whole game headless at full speed, with "
               "breaks, writes its milestones, a CSV a minute, a plot and a report, "
               "and exits 5 when a goal of the curve is missed (default: off)");
  auto* until = cli.add_option("--until", out.untilHours,
                               "Hours of game time the bot plays, breaks included (default: 72)")
                    ->check(PositiveHours());
  auto* botOut = cli.add_option("--bot-out", out.botOut,
                                "Folder the bot writes its files into (default: bot-run)");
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
  // Said here rather than by CLI11, whose note would break the help's one line per option.
  if (!out.bot && (until->count() > 0 || botOut->count() > 0)) {
    std::cerr << "lakeside: " << (until->count() > 0 ? "--until" : "--bot-out")
              << " is an option of --bot (--help lists the options)\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
