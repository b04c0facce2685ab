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
  // A level given on the command line beats the mode's own: "info" lifts a window from Warning,
  // and "error" replaces the Info of a headless run.
  const struct {
    std::vector<std::string> args;
    LogLevel level;
  } cases[] = {
      {{}, LogLevel::Warning},
      {{"--headless", "--frames", "10"}, LogLevel::Info},
      {{"--script", "play.txt"}, LogLevel::Info},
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

TEST(CommandLineTest, TheNoDisplayAdviceNamesScriptsThatExist) {
  // The scripts are looked up from the folder that holds the content folder.
  const std::filesystem::path source = std::filesystem::path(LK_CONTENT_DIR).parent_path();
  const std::string advice = app::NoDisplayAdvice();
  int named = 0;
  std::istringstream words(advice);
  for (std::string word; words >> word;) {
    // Words are split at white space only, so a name with punctuation stuck to its end, such as
    // "play.txt,", is not counted.
    if (!word.ends_with(".txt")) continue;
    ++named;
    EXPECT_TRUE(std::filesystem::exists(source / word)) << word;
  }
  // Without this, advice that names no script at all would pass the loop unchecked.
  EXPECT_GT(named, 0);
  EXPECT_NE(advice.find("screenshot"), std::string::npos);
}

}  // namespace
