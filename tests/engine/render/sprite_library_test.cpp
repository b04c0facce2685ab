/*
 * Checks how sprite names are turned into files and sizes, and what happens when that fails. Tests
 * write small SVG files into a temporary art folder, look them up by name and count the logged
 * warnings. Results are cached per name, successes and failures alike, until the art folder is set
 * again. A failed lookup still returns a usable entry, marked unavailable and carrying the
 * placeholder size.
 */
#include "engine/render/sprite_library.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/world.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/world_fixture.hpp"

namespace eng {
namespace {

class SpriteLibraryTest : public testing_support::WorldTest {
 protected:
  SpriteLibraryTest() { library().SetArtFolder(art_.path()); }

  SpriteLibrary& library() { return world().Service<SpriteLibrary>(); }
  void Write(const std::string& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on file before the
    // next lookup.
    std::ofstream(art_ / file) << text;
  }
  int Warnings() { return log().Count(LogLevel::Warning); }

  lk_test::TempFolder art_;
};

TEST(SpriteNames, OnlyPlainNamesAreAccepted) {
  // Letters, digits, hyphens and underscores pass. Dots, slashes, backslashes and spaces do not,
  // so a name cannot spell a path or an extension.
  for (const char* good : {"pond_open", "item-table-03", "A1", "x"}) {
    EXPECT_TRUE(SpriteLibrary::IsValidName(good)) << good;
  }
  for (const char* bad : {"", "../secret", "art/pond", "pond.svg", "/etc/passwd", "a b", "..",
                          "pond\\open", "ünicode"}) {
    EXPECT_FALSE(SpriteLibrary::IsValidName(bad)) << bad;
  }
}

TEST_F(SpriteLibraryTest, ReadsNativeSizeFromTheHeaderAndCachesIt) {
  Write("coin.svg", "<svg width='128' height='64'><rect width='1' height='1'/></svg>");
  const SpriteInfo& info = library().Find("coin");
  EXPECT_TRUE(info.available);
  EXPECT_EQ(info.nativeSize, (Vec2{128, 64}));
  EXPECT_EQ(info.file, art_ / "coin.svg");
  // World size is the native size at 100 pixels per unit: 128 x 64 becomes 1.28 x 0.64.
  EXPECT_EQ(library().WorldSize("coin"), (Vec2{1.28f, 0.64f}));
  // Read once: a later change of the file is not seen until the folder is set again.
  Write("coin.svg", "<svg width='10' height='10'/>");
  EXPECT_EQ(library().NativeSize("coin"), (Vec2{128, 64}));
  // Setting the same folder again is enough to drop the cached sizes.
  library().SetArtFolder(art_.path());
  EXPECT_EQ(library().NativeSize("coin"), (Vec2{10, 10}));
  EXPECT_EQ(Warnings(), 0);
}

TEST_F(SpriteLibraryTest, ProblemsWarnOncePerNameAndGiveThePlaceholder) {
  Write("broken.svg", "this is not an svg");
  // A name reaching outside the art folder is refused even though the file exists.
  Write("inside.svg", "<svg width='5' height='5'/>");
  for (const char* name : {"missing", "broken", "../inside", "missing", "broken", "../inside"}) {
    const SpriteInfo& info = library().Find(name);
    EXPECT_FALSE(info.available) << name;
    EXPECT_EQ(info.nativeSize, SpriteLibrary::kPlaceholderSize) << name;
  }
  // Six lookups of three names give three warnings, as the repeats are answered silently.
  EXPECT_EQ(Warnings(), 3);
  EXPECT_TRUE(log().ContainsSubstring("Sprite 'missing'"));
  EXPECT_TRUE(log().ContainsSubstring("Sprite 'broken'"));
  EXPECT_TRUE(log().ContainsSubstring("Sprite '../inside': not a plain name"));
}

TEST_F(SpriteLibraryTest, ABrokenRasterWarnsOnceAndStaysAPlaceholder) {
  Write("odd.svg", "<svg width='20' height='20'><path d='M'/></svg>");
  ASSERT_TRUE(library().Find("odd").available);
  // The header was readable, so the sprite counted as available until this call. The second call
  // adds no further warning.
  library().MarkBroken("odd", "no shapes");
  library().MarkBroken("odd", "no shapes");
  EXPECT_FALSE(library().Find("odd").available);
  EXPECT_EQ(Warnings(), 1);
}

TEST_F(SpriteLibraryTest, PreloadReadsEveryHeaderInTheFolder) {
  Write("a.svg", "<svg width='10' height='20'/>");
  Write("b.svg", "<svg viewBox='0 0 30 10'/>");
  Write("bad.svg", "nope");
  Write("notes.txt", "not art");
  Write("bad name.svg", "<svg width='1' height='1'/>");
  // The result is keyed by name without the extension and leaves out files whose size could not be
  // read.
  const auto sizes = library().Preload();
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes.at("a"), (Vec2{10, 20}));
  EXPECT_EQ(sizes.at("b"), (Vec2{30, 10}));
  EXPECT_EQ(Warnings(), 1);  // bad.svg; files with other names are not sprites
}

}  // namespace
}  // namespace eng
