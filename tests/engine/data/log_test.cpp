/*
 * Checks a Log through its three outputs: LogCapture objects attached to it, standard error and a
 * file. The minimum level filters standard error alone, while captures and files receive lines of
 * lower levels too. A capture collects from its construction to its destruction, so where it is
 * declared decides what it sees.
 */
#include "engine/data/log.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_folder.hpp"

namespace eng {
namespace {

TEST(Log, CaptureKeepsEveryLineVerbatimWhateverTheLevel) {
  Log log(LogLevel::Error);
  LogCapture capture(log);
  // Braces and percent signs must come through unchanged, so the text is not treated as a format
  // string.
  log.Info("coins {} 100%");
  log.Warning("warned");
  log.Error("failed");
  log.Error("failed");
  ASSERT_EQ(capture.lines().size(), 4u);
  EXPECT_EQ(capture.lines()[0].text, "coins {} 100%");
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Info);
  EXPECT_TRUE(capture.Contains("warned"));
  // Contains compares whole lines, so "warn" does not match "warned"; ContainsSubstring does.
  EXPECT_FALSE(capture.Contains("warn"));
  EXPECT_TRUE(capture.ContainsSubstring("warn"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 2);
  EXPECT_EQ(capture.CountText("failed"), 2);
  capture.Clear();
  EXPECT_TRUE(capture.lines().empty());
}

TEST(Log, CapturesSeeOnlyLinesWrittenWhileTheyLive) {
  Log log;
  {
    LogCapture early(log);
    log.Info("first");
    // Joins after "first", so it holds one line while the earlier capture holds two.
    LogCapture both(log);
    log.Info("second");
    EXPECT_EQ(early.lines().size(), 2u);
    EXPECT_EQ(both.lines().size(), 1u);
  }
  LogCapture late(log);
  log.Info("third");
  ASSERT_EQ(late.lines().size(), 1u);
  EXPECT_EQ(late.lines()[0].text, "third");
}

TEST(Log, StandardErrorShowsTheMinimumLevelAndAbove) {
  Log log(LogLevel::Warning);
  ::testing::internal::CaptureStderr();
  log.Info("quiet line");
  log.Warning("loud {} line");
  // The new level applies to later lines; "quiet line" stays hidden.
  log.SetMinLevel(LogLevel::Info);
  log.Info("now shown");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.find("quiet line"), std::string::npos) << err;
  EXPECT_NE(err.find("loud {} line"), std::string::npos) << err;
  EXPECT_NE(err.find("now shown"), std::string::npos) << err;
}

TEST(Log, FileGetsEveryLine) {
  lk_test::TempFolder temp;
  const std::string path = (temp / "game.log").string();
  {
    // The inner block destroys the Log before the file is opened for reading.
    Log log(LogLevel::Error);
    log.AddFile(path);
    ::testing::internal::CaptureStderr();
    log.Info("to the file");
    log.Error("to both");
    ::testing::internal::GetCapturedStderr();
  }
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_NE(text.str().find("to the file"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("to both"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace eng
