/*
 * Checks how a page's "name=value" words become PageOptions, and how FrameStats sums up recent
 * frame times. ParsePageOptions fills the page passed in and returns an error text only on
 * refusal, so ASSERT_FALSE on its result means the words were accepted. The frame tests feed known
 * times and compare the median and 95th percentile.
 */
#include "app/page_options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame_stats.hpp"

namespace app {
namespace {

TEST(PageOptions, ThePlainPageOpensThePlayersSave) {
  PageOptions page;
  ASSERT_FALSE(ParsePageOptions({}, page));
  EXPECT_EQ(page.save, kPlayerSaveName);
  EXPECT_TRUE(page.script.empty());
  EXPECT_FALSE(page.seed);
}

TEST(PageOptions, AScriptKeepsNothingUnlessASaveIsNamed) {
  PageOptions page;
  // The unknown utm_source word is passed over, not refused.
  ASSERT_FALSE(ParsePageOptions({"script=/run/script.txt", "script-name=t/a.txt", "seed=7",
                                 "scene=Restaurant", "width=540", "height=960", "utm_source=x"},
                                page));
  EXPECT_EQ(page.script, "/run/script.txt");
  EXPECT_EQ(page.scriptName, "t/a.txt");
  EXPECT_EQ(page.seed, 7u);
  EXPECT_EQ(page.scene, "Restaurant");
  EXPECT_EQ(page.width, 540);
  EXPECT_EQ(page.height, 960);
  EXPECT_TRUE(page.save.empty());

  ASSERT_FALSE(ParsePageOptions({"script=/run/script.txt", "save=kill_test-3"}, page));
  EXPECT_EQ(page.save, "kill_test-3");
}

// A save name becomes a file name and a storage key; sizes and seeds must be numbers.
TEST(PageOptions, BadValuesAreRefusedWithTheParameterNamed) {
  struct Case {
    std::vector<std::string> words;
    std::string named;
  };
  // The 65-letter name is one past the limit, as the 64 letters accepted below show. A width
  // without a height is refused even when its number is good.
  const Case cases[] = {
      {{"save=../etc/passwd"}, "save"},
      {{"save="}, "save"},
      {{"save=" + std::string(65, 'a')}, "save"},
      {{"save=a b"}, "save"},
      {{"seed=-1"}, "seed"},
      {{"seed=12x"}, "seed"},
      {{"width=540"}, "width and height"},
      {{"width=50", "height=960"}, "width"},
      {{"width=540", "height=99999"}, "height"},
  };
  for (const Case& c : cases) {
    PageOptions page;
    page.scene = "untouched";
    const auto error = ParsePageOptions(c.words, page);
    ASSERT_TRUE(error) << c.words.front();
    // rfind from position 0 can match only at the start, so the message must begin with the
    // parameter's name.
    EXPECT_EQ(error->rfind(c.named, 0), 0u) << *error;
    EXPECT_EQ(page.scene, "untouched") << "a refused page changes nothing";
  }
  EXPECT_TRUE(IsSaveName(std::string(64, 'z')));
}

TEST(FrameStats, MedianAndNinetyFifthOfTheLastFramesOnly) {
  FrameStats stats;
  EXPECT_EQ(stats.Summarise().frames, 0u);
  // Old slow frames fall out once kKept newer ones came.
  for (int i = 0; i < 100; ++i) stats.Add(50);
  for (std::size_t i = 1; i <= FrameStats::kKept; ++i) stats.Add(static_cast<double>(i % 100));
  const FrameStats::Summary summary = stats.Summarise();
  EXPECT_EQ(summary.frames, FrameStats::kKept);
  // With 0 to 99 equally often, the middle pair 49 and 50 average to 49.5, and the 95th of each
  // 100 sorted values is 94.
  EXPECT_DOUBLE_EQ(summary.medianMs, 49.5);
  EXPECT_DOUBLE_EQ(summary.p95Ms, 94);

  FrameStats few;
  for (const double ms : {3.0, 1.0, 2.0}) few.Add(ms);
  EXPECT_DOUBLE_EQ(few.Summarise().medianMs, 2);
  EXPECT_DOUBLE_EQ(few.Summarise().p95Ms, 3);
}

}  // namespace
}  // namespace app
