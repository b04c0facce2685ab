// The command line: errors are one short line and exit 2, as the runner's; the log level a mode
// starts with; the advice given without a display.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/content_folder.hpp"
#include "app/options.hpp"
#include "app/startup.hpp"
#include "app/window_mode.hpp"

namespace {

// `code` is empty when the options were accepted and the program may go on; otherwise it holds the
// exit code.
struct Parsed {
  std::optional<int> code;
  std::string err;
  app::AppOptions options;
};

Parsed Parse(std::vector<std::string> args) {
  // The program name goes in before any pointer is taken, because an insert may move the strings
  // that argv points into.
  args.insert(args.begin(), "lakeside");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  Parsed parsed;
  std::ostringstream err;
  // `err` is a local, so std::cerr must get its own buffer back before the return; otherwise later
  // output would go to a destroyed stream.
  std::streambuf* saved = std::cerr.rdbuf(err.rdbuf());
  parsed.code = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), parsed.options);
  std::cerr.rdbuf(saved);
  parsed.err = err.str();
  return parsed;
}

TEST(CommandLineTest, AnErrorIsOneShortLineAndExitsTwo) {
  const struct {
    std::vector<std::string> args;
    const char* names;
  } cases[] = {
      {{"--dt", "0"}, "--dt"},          {{"--dt", "fast"}, "--dt"},
      {{"--seed", "-5"}, "--seed"},     {{"--seed", "x"}, "--seed"},
      {{"--frames", "-1"}, "--frames"}, {{"--log-level", "loud"}, "--log-level"},
      {{"--bogus"}, "--bogus"},
  };
  for (const auto& c : cases) {
    const Parsed p = Parse(c.args);
    // Asserted, since the next line reads the code and an empty optional has none.
    ASSERT_TRUE(p.code) << c.names;
    EXPECT_EQ(*p.code, 2) << c.names;
    // Counting newlines catches both a second line and a message that lacks its line end.
    EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
    EXPECT_LT(p.err.size(), 120u) << p.err;
    EXPECT_NE(p.err.find(c.names), std::string::npos) << p.err;
  }
}

TEST(CommandLineTest, GoodOptionsAreTaken) {
  // The seed is 2^64 - 1, the largest 64-bit unsigned value, so a parser going through a signed
  // type or a double would fail here. Zero frames are accepted, while -1 is refused above.
  const Parsed p = Parse({"--seed", "18446744073709551615", "--dt", "0.25", "--frames", "0"});
  EXPECT_FALSE(p.code) << p.err;
  EXPECT_EQ(p.options.seed, 18446744073709551615u);
  EXPECT_TRUE(p.options.seedGiven);
  EXPECT_DOUBLE_EQ(p.options.dt, 0.25);
}

TEST(CommandLineTest, AWindowLogsWarningsAndTheOtherModesInformation) {
  using eng::LogLevel;
  const struct {
    std::vector<std::string> args;
    LogLevel level;
  } cases[] = {
      {{}, LogLevel::Warning},
      {{"--headless", "--frames", "10"}, LogLevel::Info},
      {{"--script", "-"}, LogLevel::Info},
      {{"--screenshot", "shot.png"}, LogLevel::Info},
      {{"--log-level", "info"}, LogLevel::Info},
      {{"--headless", "--frames", "10", "--log-level", "error"}, LogLevel::Error},
  };
  for (const auto& c : cases) {
    const Parsed p = Parse(c.args);
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_EQ(app::LogLevelFor(p.options), c.level) << ::testing::PrintToString(c.args);
  }
}

// An installed game has no checkout beside it: the advice names the executable by its full path
// and no file that only a checkout holds.
TEST(CommandLineTest, TheNoDisplayAdviceNamesCommandsThatRunFromAnyFolder) {
  const std::string advice = app::NoDisplayAdvice();
  const std::string game = app::RunningExecutable().string();
  ASSERT_TRUE(std::filesystem::path(game).is_absolute()) << game;
  int commands = 0;
  std::istringstream lines(advice);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("--") == std::string::npos || line.find("SDL_") != std::string::npos) continue;
    ++commands;
    const auto at = line.find(game + " --");
    ASSERT_NE(at, std::string::npos) << line;
    // What is left once the executable's own path is taken out names no checkout file.
    line.erase(at, game.size());
    EXPECT_EQ(line.find("build/"), std::string::npos) << line;
    EXPECT_EQ(line.find("tests/"), std::string::npos) << line;
    EXPECT_EQ(line.find(".txt"), std::string::npos) << line;
  }
  EXPECT_EQ(commands, 4) << advice;
  EXPECT_NE(advice.find("screenshot"), std::string::npos);
}

// Each refusal is one line naming the option, and exit 2: empty values, a scene that is none, a
// frame count past the counter, an unknown option beside --help or --version, a script that
// cannot be read (said before anything starts).
TEST(CommandLineTest, BadValuesAreRefusedInOneLine) {
  const struct {
    std::vector<std::string> args;
    const char* names;
  } cases[] = {
      {{"--scene", "Nope"}, "--scene"},
      {{"--scene", ""}, "--scene"},
      {{"--save", ""}, "--save"},
      {{"--content", ""}, "--content"},
      {{"--screenshot", ""}, "--screenshot"},
      {{"--bot", "--bot-out", ""}, "--bot-out"},
      {{"--frames", "99999999999"}, "--frames"},
      {{"--help", "--nope"}, "--nope"},
      {{"--version", "-x"}, "-x"},
      {{"--nope", "--help"}, "--nope"},
      {{"--script", "/no/such/script.txt"}, "--script"},
  };
  for (const auto& c : cases) {
    const Parsed p = Parse(c.args);
    ASSERT_TRUE(p.code) << ::testing::PrintToString(c.args);
    EXPECT_EQ(*p.code, 2) << ::testing::PrintToString(c.args);
    EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
    EXPECT_LT(p.err.size(), 120u) << p.err;
    EXPECT_NE(p.err.find(c.names), std::string::npos) << p.err;
  }
  // Beside --help a value that looks like an option is still a value.
  const Parsed help = Parse({"--seed", "4", "--save=x", "--help"});
  ASSERT_TRUE(help.code);
  EXPECT_EQ(*help.code, 0) << help.err;
}

// Only a window the player plays keeps its game in the player's save; every other run plays on
// a save that keeps nothing unless --save names one.
TEST(CommandLineTest, OnlyAPlayersWindowPlaysOnThePlayersSave) {
  const std::string script = (std::filesystem::path(LK_CONTENT_DIR).parent_path() /
                              "tests/scenarios/economy_first_run.txt")
                                 .string();
  const struct {
    std::vector<std::string> args;
    bool players;
  } cases[] = {
      {{}, true},
      {{"--scene", "Restaurant"}, true},
      {{"--headless", "--frames", "10"}, false},
      {{"--script", script}, false},
      {{"--screenshot", "shot.png"}, false},
      {{"--bot"}, false},
  };
  for (const auto& c : cases) {
    const Parsed p = Parse(c.args);
    ASSERT_FALSE(p.code) << p.err;
    EXPECT_EQ(app::PlaysOnThePlayersSave(p.options), c.players) << ::testing::PrintToString(c.args);
  }
}

}  // namespace
