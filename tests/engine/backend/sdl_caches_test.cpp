// The pieces behind the window backend's caches and fonts.

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/sdl/font_locator.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/backend/sdl/sprite_texture_cache.hpp"
#include "engine/core/lru_cache.hpp"

namespace eng::sdl {
namespace {

TEST(LruCache, ForgetsTheLeastRecentlyUsedBeyondItsBudgets) {
  LruCache<int> cache(3, 100);
  cache.Insert("a", 1, 10);
  cache.Insert("b", 2, 10);
  cache.Insert("c", 3, 10);
  ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent
  cache.Insert("d", 4, 10);
  EXPECT_EQ(cache.Find("b"), nullptr) << "the least recently used goes first";
  EXPECT_NE(cache.Find("a"), nullptr);
  EXPECT_EQ(cache.size(), 3u);

  cache.Insert("big", 5, 85);  // over the byte budget: the older ones make room
  EXPECT_NE(cache.Find("big"), nullptr);
  EXPECT_LE(cache.bytes(), 100u);
  cache.Insert("huge", 6, 500);  // alone over budget, but kept: it is about to be drawn
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(*cache.Find("huge"), 6);
  cache.Insert("huge", 7, 5);  // replacing a key re-counts its bytes
  EXPECT_EQ(cache.bytes(), 5u);
}

TEST(SpriteRasterSize, RoundsUpInSmallStepsWithinLimits) {
  int previous = 0;
  int distinct = 0;
  for (float px = 1; px <= 1024; px += 0.5f) {
    const int size = SpriteTextureCache::RasterSize(px);
    EXPECT_GE(static_cast<float>(size), px > 8 ? px : 8) << px;
    EXPECT_LE(static_cast<float>(size), std::max(8.0f, px * 1.1f) + 1) << px;
    EXPECT_GE(size, previous);
    distinct += size != previous;
    previous = size;
  }
  // A sprite scaled from nothing to 1024 pixels makes about eight textures an octave.
  EXPECT_LT(distinct, 80);
  EXPECT_EQ(SpriteTextureCache::RasterSize(100000), 2048);
}

TEST(FontLocator, FindsDejaVuAndNamesAMissingFamily) {
  EXPECT_NE(FindFontFile("DejaVu Sans", false).string().find("DejaVuSans"), std::string::npos);
  EXPECT_NE(FindFontFile("DejaVu Sans", true).string().find("Bold"), std::string::npos);
  try {
    FindFontFile("Lakeside No Such Face", true);
    FAIL() << "a missing family must not fall back silently";
  } catch (const BackendError& e) {
    EXPECT_NE(std::string(e.what()).find("Lakeside No Such Face Bold"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace eng::sdl
