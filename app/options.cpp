#include "app/options.hpp"

#include <CLI/CLI.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "app/gallery/gallery_scene.hpp"
#include "app/version.hpp"
#include "engine/data/float_chars.hpp"
#include "game/scenes/scene_names.hpp"

namespace app {
namespace {

constexpr int kSmallestWindowSide = 180;  // the window's own minimum width
constexpr int kLargestWindowSide = 16384;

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

// A whole number of 0 or more that fits the frame counter.
CLI::Validator FrameCount() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        int value = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || value < 0)
          return "must be a whole number from 0 to " +
                 std::to_string(std::numeric_limits<int>::max()) + ", not \"" + text + "\"";
        return {};
      },
      "N>=0");
}

// An empty value names no file, folder or scene: taken, it would fall back on a default the
// player did not ask for, or fail later with a file-system message.
CLI::Validator NotEmpty(const std::string& what) {
  return CLI::Validator(
      [what](std::string& text) -> std::string {
        if (text.empty()) return "needs " + what + ", not an empty value";
        return {};
      },
      "");
}

CLI::Validator SceneName() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (text == game::kPondScene || text == game::kRestaurantScene || text == kGalleryScene)
          return {};
        return "must be Pond, Restaurant or gallery, not \"" + text + "\"";
      },
      "");
}

// The first of the arguments that names no option, if any (values of options are skipped).
std::optional<std::string> UnknownOption(const CLI::App& cli, int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    if (word.size() < 2 || word[0] != '-') continue;
    if (word[1] != '-' && !std::isalpha(static_cast<unsigned char>(word[1]))) continue;
    if (const auto eq = word.find('='); eq != std::string::npos) word.resize(eq);
    const CLI::Option* option = cli.get_option_no_throw(word);
    if (!option) return word;
    if (option->get_items_expected_max() > 0 && argv[i][word.size()] != '=') ++i;  // its value
  }
  return std::nullopt;
}

bool AsksForHelpOrVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--help" || word == "-h" || word == "--version") return true;
  }
  return false;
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

// "WIDTHxHEIGHT" in pixels, each side a whole number within what a window can be.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const auto side = [](std::string_view part, int& value) {
    const auto r = std::from_chars(part.data(), part.data() + part.size(), value);
    return !part.empty() && r.ec == std::errc() && r.ptr == part.data() + part.size() &&
           value >= kSmallestWindowSide && value <= kLargestWindowSide;
  };
  const std::string_view all(text);
  return side(all.substr(0, x), width) && side(all.substr(x + 1), height);
}

CLI::Validator WindowSize() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        int width = 0, height = 0;
        if (!ParseWindowSize(text, width, height))
          return "must be WIDTHxHEIGHT in pixels, each from " +
                 std::to_string(kSmallestWindowSide) + " to " + std::to_string(kLargestWindowSide) +
                 ", not \"" + text + "\"";
        return {};
      },
      "WxH");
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
                 "Save file, or :memory: (default: $XDG_DATA_HOME/lakeside/save.db "
                 "in a window; :memory: with --headless, --script, --screenshot or --bot)")
      ->check(NotEmpty("a file or :memory:"));
  cli.add_option("--script", out.script,
                 "Automation script to run, one command a line; '-' reads standard input "
                 "(default: none)")
      ->check(NotEmpty("a file or -"));
  cli.add_option("--scene", out.scene,
                 "Scene to open first: Pond, Restaurant or gallery (default: Pond)")
      ->check(SceneName());
  cli.add_option("--screenshot", out.screenshot,
                 "Render offscreen and write a PNG of the last frame (default: none)")
      ->check(NotEmpty("a file"));
  cli.add_option("--frames", out.frames,
                 "Frames to run before the screenshot (0 takes 1), or before a headless run "
                 "ends (default: 0)")
      ->check(FrameCount());
  std::string window;
  auto* windowOption =
      cli.add_option("--window", window,
                     "Window size in pixels, WIDTHxHEIGHT; the game keeps its 9:16 shape "
                     "inside (default: 9:16 fitting the screen; 540x960 for --screenshot)")
          ->check(WindowSize());
  cli.add_option("--content", out.content,
                 "Folder of the authored content (default: the installed content, or the "
                 "checkout's content/)")
      ->check(NotEmpty("a folder"));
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
                                "Folder the bot writes its files into (default: bot-run)")
                     ->check(NotEmpty("a folder"));
  // CLI11 answers --help and --version before it looks at the rest: an unknown option beside
  // them is refused all the same.
  if (AsksForHelpOrVersion(argc, argv)) {
    if (const auto unknown = UnknownOption(cli, argc, argv)) {
      std::cerr << "lakeside: the following argument was not expected: " << *unknown
                << " (--help lists the options)\n";
      return 2;
    }
  }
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
  if (windowOption->count() > 0) ParseWindowSize(window, out.windowWidth, out.windowHeight);
  // Said here rather than by CLI11, whose note would break the help's one line per option.
  if (!out.bot && (until->count() > 0 || botOut->count() > 0)) {
    std::cerr << "lakeside: " << (until->count() > 0 ? "--until" : "--bot-out")
              << " is an option of --bot (--help lists the options)\n";
    return 2;
  }
  // A script that cannot be read is said before anything starts.
  if (!out.script.empty() && out.script != "-" && !std::ifstream(out.script)) {
    std::cerr << "lakeside: cannot read the script " << out.script << " (--script)\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
