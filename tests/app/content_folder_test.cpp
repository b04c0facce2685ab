#include "app/content_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct Layout {
  const char* name;
  bool installedContent;  // <prefix>/share/lakeside/content exists
  bool checkoutContent;   // the checkout's content/ exists
  const char* expected;   // "installed" or "checkout"
};

class ContentFolderTest : public lk_test::TempFolderTest,
                          public ::testing::WithParamInterface<Layout> {};

TEST_P(ContentFolderTest, PicksTheFolderBesideTheExecutable) {
  const Layout& layout = GetParam();
  const fs::path executable = temp / "prefix" / "bin" / "lakeside";
  const fs::path installed = temp / "prefix" / "share" / "lakeside" / "content";
  const fs::path checkout = temp / "checkout" / "content";
  fs::create_directories(executable.parent_path());
  if (layout.installedContent) fs::create_directories(installed);
  if (layout.checkoutContent) fs::create_directories(checkout);

  const fs::path found = app::FindContentDir(executable, checkout);
  EXPECT_EQ(found, std::string(layout.expected) == "installed" ? installed : checkout);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ContentFolderTest,
    ::testing::Values(Layout{"Installed", true, true, "installed"},
                      Layout{"BuildFolder", false, true, "checkout"},
                      // Neither: the error that follows names where the content belongs.
                      Layout{"ContentMissing", false, false, "installed"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ContentFolder, WithoutAKnownExecutableTheCheckoutIsRead) {
  EXPECT_EQ(app::FindContentDir({}, "/src/content"), fs::path("/src/content"));
}

TEST(ContentFolder, TheRunningExecutableIsTheFileItself) {
  const fs::path executable = app::RunningExecutable();
  EXPECT_TRUE(executable.is_absolute());
  EXPECT_EQ(executable.filename(), "test_app");  // this test's own binary, not a link to it
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(executable)));
}

}  // namespace
