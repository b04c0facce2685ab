/*
 * Checks which content folder is chosen for a given executable path. The share/lakeside/content
 * folder of the executable's prefix wins when it exists, then the checkout's; with neither, the
 * installed path is still the answer. The layouts are real directories, while the last two tests
 * cover an empty executable path and the path of the running binary.
 */
#include "app/content_folder.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

TEST(ContentFolder, PicksTheFolderBesideTheExecutable) {
  struct Layout {
    const char* name;
    bool installedContent;  // <prefix>/share/lakeside/content exists
    bool checkoutContent;   // the checkout's content/ exists
    bool expectInstalled;
  };
  const Layout layouts[] = {
      {"installed", true, true, true},
      {"build folder", false, true, false},
      // Neither: the error that follows names where the content belongs.
      {"content missing", false, false, true},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    // A new folder for each layout, so directories made for one cannot decide the next.
    const lk_test::TempFolder temp;
    const fs::path executable = temp / "prefix" / "bin" / "lakeside";
    const fs::path installed = temp / "prefix" / "share" / "lakeside" / "content";
    const fs::path checkout = temp / "checkout" / "content";
    fs::create_directories(executable.parent_path());
    if (layout.installedContent) fs::create_directories(installed);
    if (layout.checkoutContent) fs::create_directories(checkout);

    EXPECT_EQ(app::FindContentDir(executable, checkout),
              layout.expectInstalled ? installed : checkout);
  }
}

TEST(ContentFolder, WithoutAKnownExecutableTheCheckoutIsRead) {
  EXPECT_EQ(app::FindContentDir({}, "/src/content"), fs::path("/src/content"));
}

TEST(ContentFolder, TheRunningExecutableIsTheFileItself) {
  const fs::path executable = app::RunningExecutable();
  EXPECT_TRUE(executable.is_absolute());
  EXPECT_EQ(executable.filename(), "test_app");  // this test's own binary, not a link to it
  // symlink_status does not follow links, so a path that is itself a link fails here.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(executable)));
}

}  // namespace
