// The window backend drawing offscreen: what lands in the saved PNG.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "tests/engine/backend/sdl_fixture.hpp"

namespace backend_test {
namespace {

using eng::Color;
using eng::Rect;
using eng::RectCommand;
using eng::SpriteCommand;
using eng::TextCommand;

// The view box equals the size, so the body is written in pixels of the picture. The stream is a
// temporary that closes at the end of the statement, so the file is complete before anything draws
// it. Attributes in the body use single quotes, like those here.
void WriteSvg(const std::filesystem::path& file, const std::string& body, int w, int h) {
  std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h
                      << "' viewBox='0 0 " << w << ' ' << h << "'>" << body << "</svg>";
}

TEST_F(SdlBackendTest, OpensAPortraitScreenAndSizesTheWorldsScreen) {
  eng::sdl::SdlBackend& b = Backend();
  EXPECT_EQ(b.pixelWidth(), 540);
  EXPECT_EQ(b.pixelHeight(), 960);
  EXPECT_TRUE(b.software()) << "the offscreen driver draws in software: " << b.rendererName();
  b.Attach(world());
  // Attaching again must be harmless; the count of renderer lines below would be 2 if it logged
  // each time.
  b.Attach(world());
  EXPECT_EQ(world().Service<eng::Screen>().width(), 540);
  EXPECT_EQ(world().Service<eng::Screen>().safeArea(), (Rect{0, 0, 540, 960}));
  int named = 0;
  // Each comparison adds 0 or 1.
  for (const auto& line : log().lines()) named += line.text.starts_with("Renderer: ");
  EXPECT_EQ(named, 1) << "the renderer is named once";
  EXPECT_TRUE(log().Contains("Renderer: software (offscreen)"));
}

TEST_F(SdlBackendTest, RectanglesLandWhereTheListSaysWithTheOriginAtTheLowerLeft) {
  // Covers x from 10 to 110 and y from 20 to 70, so the samples at y 75 and at x 5 fall just
  // outside it.
  source->commands.push_back(RectCommand{Rect{10, 20, 100, 50}, Color::Red()});
  // A rounded, outlined panel: ink edge, sand inside, the corner itself left out.
  source->commands.push_back(
      RectCommand{Rect{200, 600, 200, 120}, Color::Hex(0xF5CBA7), 30, Color::Hex(0x1B2631), 8});
  // Clipped to its left half.
  source->commands.push_back(eng::PushClipCommand{Rect{300, 300, 50, 100}});
  // The clip ends at x 350: the sample at 320 is painted, while the one at 380 is inside the
  // rectangle but cut away.
  source->commands.push_back(RectCommand{Rect{300, 300, 100, 100}, Color::Hex(0x58D68D)});
  source->commands.push_back(eng::PopClipCommand{});
  const Picture shot = Shot();
  ASSERT_EQ(shot.width(), 540);
  ASSERT_EQ(shot.height(), 960);

  EXPECT_TRUE(shot.At(60, 45).Near(255, 0, 0)) << shot.At(60, 45);
  EXPECT_TRUE(shot.At(12, 22).Near(255, 0, 0)) << shot.At(12, 22);
  EXPECT_TRUE(shot.At(60, 75).Near(0x2E, 0x86, 0xC1)) << "above it: " << shot.At(60, 75);
  EXPECT_TRUE(shot.At(5, 45).Near(0x2E, 0x86, 0xC1)) << "left of it: " << shot.At(5, 45);

  EXPECT_TRUE(shot.At(300, 660).Near(0xF5, 0xCB, 0xA7)) << shot.At(300, 660);
  // Three pixels above the lower edge, so within the outline of 8.
  EXPECT_TRUE(shot.At(300, 603).Near(0x1B, 0x26, 0x31)) << "outline: " << shot.At(300, 603);
  // The corner's arc has its centre at (230, 630) and a radius of 30. This point is about 40 away
  // from it, so the background shows.
  EXPECT_TRUE(shot.At(202, 602).Near(0x2E, 0x86, 0xC1)) << "rounded corner: " << shot.At(202, 602);

  EXPECT_TRUE(shot.At(320, 350).Near(0x58, 0xD6, 0x8D)) << shot.At(320, 350);
  EXPECT_TRUE(shot.At(380, 350).Near(0x2E, 0x86, 0xC1)) << "clipped: " << shot.At(380, 350);
}

TEST_F(SdlBackendTest, SpritesAreRasterisedAtTheirDrawnSizeTintedTurnedAndFlipped) {
  // Left half red, right half green: flips and turns show in which side lands where.
  WriteSvg(temp / "halves.svg",
           "<rect width='50' height='20' fill='#FF0000'/>"
           "<rect x='50' width='50' height='20' fill='#00FF00'/>",
           100, 20);
  // Drawn at twice its own size, from x 20 to 220, so the colours meet at x 120.
  source->commands.push_back(SpriteCommand{"halves", Rect{20, 800, 200, 40}, 0, Color::White()});
  source->commands.push_back(
      SpriteCommand{"halves", Rect{20, 700, 200, 40}, 0, Color::White(), true, false});
  // A quarter turn counter-clockwise puts the left (red) half at the bottom.
  source->commands.push_back(SpriteCommand{"halves", Rect{300, 400, 200, 40}, 90, Color::White()});
  // Tinted by white at half alpha over the blue background.
  source->commands.push_back(
      SpriteCommand{"halves", Rect{20, 100, 200, 40}, 0, Color::White().WithAlpha(0.5f)});
  const Picture shot = Shot();

  EXPECT_TRUE(shot.At(60, 820).Near(255, 0, 0)) << shot.At(60, 820);
  EXPECT_TRUE(shot.At(180, 820).Near(0, 255, 0)) << shot.At(180, 820);
  EXPECT_TRUE(shot.At(60, 720).Near(0, 255, 0)) << "flipped: " << shot.At(60, 720);
  EXPECT_TRUE(shot.At(180, 720).Near(255, 0, 0)) << "flipped: " << shot.At(180, 720);
  // The turn is about the rectangle's centre, (400, 420), so the sprite now covers x 380 to 420
  // and y 320 to 520. The sample at (480, 420) would be green without the turn.
  EXPECT_TRUE(shot.At(400, 360).Near(255, 0, 0)) << "turned: " << shot.At(400, 360);
  EXPECT_TRUE(shot.At(400, 480).Near(0, 255, 0)) << "turned: " << shot.At(400, 480);
  EXPECT_TRUE(shot.At(480, 420).Near(0x2E, 0x86, 0xC1)) << "turned away: " << shot.At(480, 420);
  // Half red and half background: (255 + 46) / 2 is 150 for the red channel. The wider tolerance
  // allows for rounding of the alpha.
  EXPECT_TRUE(shot.At(60, 120).Near((255 + 0x2E) / 2, 0x86 / 2, 0xC1 / 2, 10))
      << "half alpha: " << shot.At(60, 120);
  // All four sprites are 200 by 40, so they can share one raster; tint, turn and flip must be
  // applied when drawing and not be part of what is cached.
  EXPECT_EQ(Backend().spriteRasterCount(), 1) << "one size, one raster";
  Shot();
  EXPECT_EQ(Backend().spriteRasterCount(), 1) << "drawn again from the cache";
  EXPECT_GT(Backend().spriteCacheHits(), 0);
}

// A picture opaque to its last pixel is copied without blending (a large backdrop costs a copy,
// not a blend); one with see-through parts, or one drawn faded, still blends.
TEST_F(SdlBackendTest, OpaquePicturesCoverAndTheRestStillBlend) {
  // The rectangle reaches 5 past each side of the picture, so no smoothed edge leaves its border
  // pixels partly transparent.
  WriteSvg(temp / "solid.svg", "<rect x='-5' y='-5' width='110' height='110' fill='#A0522D'/>", 100,
           100);
  WriteSvg(temp / "holed.svg", "<rect width='50' height='100' fill='#A0522D'/>", 100, 100);
  source->commands.push_back(SpriteCommand{"solid", Rect{20, 700, 150, 150}, 0, Color::White()});
  // The same opaque picture drawn faded: copying it without blending would show the full brown
  // instead of the mix with the background.
  source->commands.push_back(
      SpriteCommand{"solid", Rect{220, 700, 150, 150}, 0, Color::White().WithAlpha(0.5f)});
  // Only the left half is filled, so on the screen it is solid from x 20 to 95 and see-through
  // from there to 170.
  source->commands.push_back(SpriteCommand{"holed", Rect{20, 400, 150, 150}, 0, Color::White()});
  const Picture shot = Shot();
  EXPECT_TRUE(shot.At(95, 775).Near(0xA0, 0x52, 0x2D)) << shot.At(95, 775);
  EXPECT_TRUE(shot.At(21, 701).Near(0xA0, 0x52, 0x2D)) << "to its corner: " << shot.At(21, 701);
  EXPECT_TRUE(shot.At(295, 775).Near((0xA0 + 0x2E) / 2, (0x52 + 0x86) / 2, (0x2D + 0xC1) / 2, 10))
      << "faded: " << shot.At(295, 775);
  EXPECT_TRUE(shot.At(50, 475).Near(0xA0, 0x52, 0x2D)) << shot.At(50, 475);
  EXPECT_TRUE(shot.At(140, 475).Near(0x2E, 0x86, 0xC1)) << "see-through: " << shot.At(140, 475);
}

// What a frame draws is made once: a rounded rectangle once per shape, a picture drawn at
// another size than its raster once per size (the software renderer copies only at a
// picture's own size); drawing the same frame again makes nothing.
TEST_F(SdlBackendTest, ShapesAndScaledPicturesAreMadeOnce) {
  WriteSvg(temp / "gold.svg", "<rect width='100' height='100' fill='#F4D03F'/>", 100, 100);
  // Starts at half a pixel, so a shape off the pixel grid is covered too.
  source->commands.push_back(
      RectCommand{Rect{40.5f, 300, 300, 200}, Color::Hex(0xF5CBA7), 24, Color::Hex(0x1B2631), 6});
  source->commands.push_back(SpriteCommand{"gold", Rect{60, 600, 90, 90}, 0, Color::White()});
  source->commands.push_back(TextCommand{"Pond 3", Rect{40, 800, 300, 60}, 41.3f, Color::White()});
  Picture shot = Shot();
  // Taken after the first frame, so the later checks measure only what further frames add.
  const int rects = Backend().rectRasterCount();
  const int copies = Backend().scaledCopyCount();
  EXPECT_EQ(rects, 1);
  EXPECT_GE(copies, 2) << "the sprite and the text are drawn at sizes of their own";
  EXPECT_TRUE(shot.At(190, 400).Near(0xF5, 0xCB, 0xA7))
      << "the filled middle: " << shot.At(190, 400);
  // The left edge is at 40.5, which puts this pixel about 3 into the outline of 6.
  EXPECT_TRUE(shot.At(43, 400).Near(0x1B, 0x26, 0x31)) << "the outline: " << shot.At(43, 400);
  EXPECT_TRUE(shot.At(105, 645).Near(0xF4, 0xD0, 0x3F)) << "the sprite: " << shot.At(105, 645);

  for (int i = 0; i < 3; ++i) Shot();
  EXPECT_EQ(Backend().rectRasterCount(), rects);
  EXPECT_EQ(Backend().scaledCopyCount(), copies);

  // The right edge moves from 340.5 to 350.5. The sample at x 342 was outside the old shape and is
  // inside the new one, short of its outline, which begins at 344.5. The rectangle was added
  // first, so it is at index 0.
  std::get<RectCommand>(source->commands[0]).dest.width = 310;
  shot = Shot();
  EXPECT_EQ(Backend().rectRasterCount(), rects + 1) << "a new shape";
  EXPECT_TRUE(shot.At(342, 400).Near(0xF5, 0xCB, 0xA7)) << "wider: " << shot.At(342, 400);
}

// The window loop draws a frame only when its drawing changed (or the window asks for it):
// a still frame stays on the screen as it was drawn.
TEST_F(SdlBackendTest, AFrameDrawnLikeTheLastIsNotDrawnAgain) {
  source->commands.push_back(RectCommand{Rect{10, 20, 100, 50}, Color::Hex(0x58D68D)});
  eng::sdl::SdlBackend& b = Backend();
  EXPECT_TRUE(b.RenderFrameIfChanged(world()));
  EXPECT_FALSE(b.RenderFrameIfChanged(world()));
  std::get<RectCommand>(source->commands[0]).fill = Color::Red();
  EXPECT_TRUE(b.RenderFrameIfChanged(world())) << "a new colour";
  EXPECT_FALSE(b.RenderFrameIfChanged(world()));
  // The background is not among the draw commands, so comparing those alone would miss this
  // change.
  camera->backgroundColor = Color::Black();
  EXPECT_TRUE(b.RenderFrameIfChanged(world())) << "a new background";

  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  exposed.window.windowID = 0;
  SDL_PushEvent(&exposed);
  // An uncovered window is drawn again at once, while the events are read.
  EXPECT_TRUE(b.PumpEvents(world()));
  EXPECT_FALSE(b.RenderFrameIfChanged(world())) << "the uncovering drew the frame already";
  const auto file = temp / "still.png";
  // Saving takes no world, so it shows the frame as it was last drawn: the red fill and the black
  // background set above.
  ASSERT_TRUE(b.SavePng(file));
  const Picture still(file);
  EXPECT_TRUE(still.At(60, 45).Near(255, 0, 0)) << "the frame drawn last: " << still.At(60, 45);
  EXPECT_TRUE(still.At(300, 300).Near(0, 0, 0)) << still.At(300, 300);
}

TEST_F(SdlBackendTest, MissingOrBrokenSpritesDrawAPlaceholderAndWarnOnce) {
  // The markup stops in the middle of a tag, so the file exists but cannot be parsed, unlike the
  // other sprite, which has no file.
  std::ofstream(temp / "broken.svg") << "<svg width='10' height='10'><rect width='10' height='10'";
  source->commands.push_back(SpriteCommand{"nowhere", Rect{100, 100, 64, 64}, 0, Color::White()});
  source->commands.push_back(SpriteCommand{"broken", Rect{300, 100, 64, 64}, 0, Color::White()});
  // A first frame whose picture is not needed: drawing twice shows that the second frame adds no
  // warnings, leaving one for each of the two names.
  Shot();
  const Picture shot = Shot();
  for (const int x : {100, 300}) {
    int magenta = 0, ink = 0;
    // Every fourth pixel each way gives 16 by 16, or 256 samples, and each of the two placeholder
    // colours must take more than 40 of them.
    for (int y = 100; y < 164; y += 4) {
      for (int px = x; px < x + 64; px += 4) {
        magenta += shot.At(px, y).Near(255, 0, 255);
        ink += shot.At(px, y).Near(0x1B, 0x26, 0x31);
      }
    }
    EXPECT_GT(magenta, 40) << x;
    EXPECT_GT(ink, 40) << x;
  }
  EXPECT_EQ(log().Count(eng::LogLevel::Warning), 2);
}

TEST_F(SdlBackendTest, WorldSpritesDrawThroughTheMainCamera) {
  WriteSvg(temp / "gold.svg", "<rect width='100' height='100' fill='#F4D03F'/>", 100, 100);
  eng::GameObject& coin = world().CreateObject("Coin");
  coin.AddComponent<eng::SpriteRenderer>().setSprite("gold");
  // The camera looks at the middle of the screen, (270, 480), and one unit right and up adds 96 to
  // each.
  coin.transform().setLocalPosition({1, 1, 0});  // 96 pixels per unit: centre (366, 576)
  const Picture shot = Shot();
  EXPECT_TRUE(shot.At(366, 576).Near(0xF4, 0xD0, 0x3F)) << shot.At(366, 576);
  // 60 pixels is more than half a unit above the centre, past the edge of the coin.
  EXPECT_TRUE(shot.At(366, 576 + 60).Near(0x2E, 0x86, 0xC1)) << shot.At(366, 636);
}

TEST_F(SdlBackendTest, TextIsRasterisedOnceWhileItDoesNotChange) {
  TextCommand label{"1.2m", Rect{20, 400, 500, 100}, 64, Color::White()};
  label.bold = true;
  label.outline = Color::Hex(0x1B2631);
  label.outlineWidth = 4;
  source->commands.push_back(label);
  Picture shot = Shot();
  EXPECT_EQ(Backend().textRasterCount(), 1);
  int white = 0, ink = 0;
  for (int y = 400; y < 500; ++y) {
    for (int x = 20; x < 520; ++x) {
      // The wider tolerance takes in pixels slightly softened at the edges of the glyphs.
      white += shot.At(x, y).Near(255, 255, 255, 20);
      ink += shot.At(x, y).Near(0x1B, 0x26, 0x31, 20);
    }
  }
  EXPECT_GT(white, 300) << "the glyphs";
  EXPECT_GT(ink, 300) << "their outline";
  // Outside the centred text the label's rectangle stays background.
  EXPECT_TRUE(shot.At(30, 450).Near(0x2E, 0x86, 0xC1)) << shot.At(30, 450);

  for (int i = 0; i < 5; ++i) Shot();
  EXPECT_EQ(Backend().textRasterCount(), 1);
  // The text is looked up once a frame: the first frame made it, and the five after it each found
  // it.
  EXPECT_EQ(Backend().textCacheHits(), 5);

  // A fade of text and outline together reuses the texture; new text makes a new one.
  auto& text = std::get<TextCommand>(source->commands[0]);
  // This changes the command held by the source, since label was copied into it. Both alphas drop
  // by the same amount, so the fade can be applied to the finished texture.
  text.color.a = 0.5f;
  text.outline.a = 0.5f;
  Shot();
  EXPECT_EQ(Backend().textRasterCount(), 1);
  text.text = "1.3m";
  Shot();
  EXPECT_EQ(Backend().textRasterCount(), 2);
}

TEST_F(SdlBackendTest, TextAlignsInsideItsRectangle) {
  // Both rectangles span the full width of the screen, so only the alignment decides which side
  // the text is on.
  TextCommand left{"Left", Rect{0, 800, 540, 60}, 40, Color::White(), eng::TextAlign::Left};
  TextCommand right{"Right", Rect{0, 700, 540, 60}, 40, Color::White(), eng::TextAlign::Right};
  source->commands = {left, right};
  const Picture shot = Shot();
  // Counts the nearly white pixels in a band 60 high that starts at yFrom, from x0 up to but not
  // including x1.
  auto inkColumns = [&](int yFrom, int x0, int x1) {
    int count = 0;
    for (int x = x0; x < x1; ++x) {
      for (int y = yFrom; y < yFrom + 60; ++y) count += shot.At(x, y).Near(255, 255, 255, 60);
    }
    return count;
  };
  EXPECT_GT(inkColumns(800, 0, 120), 50);
  // The text must also stay short of the middle; a centred line would leave ink here.
  EXPECT_EQ(inkColumns(800, 200, 540), 0);
  EXPECT_GT(inkColumns(700, 420, 540), 50);
  EXPECT_EQ(inkColumns(700, 0, 340), 0);
}

TEST_F(SdlBackendTest, ALineTooWideForItsRectangleShrinksOnlyWhenAskedTo) {
  const std::string digits = "3000000000000000000";
  TextCommand spill{digits, Rect{200, 800, 140, 60}, 40, Color::White(), eng::TextAlign::Center};
  // A copy that differs only in its height on the screen and in the flag, so any difference in
  // width comes from the flag.
  TextCommand fit = spill;
  fit.dest.y = 700;
  fit.shrinkToFit = true;
  source->commands = {spill, fit};
  const Picture shot = Shot();
  auto inkOutside = [&](int yFrom) {
    int count = 0;
    for (int x = 0; x < 540; ++x) {
      // The rectangle runs from x 200 to 340; 4 pixels on each side are left out of the count, so
      // soft edges are not taken for spilled text.
      if (x >= 196 && x < 344) continue;
      for (int y = yFrom; y < yFrom + 60; ++y) count += shot.At(x, y).Near(255, 255, 255, 60);
    }
    return count;
  };
  EXPECT_GT(inkOutside(800), 50) << "without the flag a long line runs past its rectangle";
  EXPECT_EQ(inkOutside(700), 0) << "with it the line is drawn small enough to fit";
}

}  // namespace
}  // namespace backend_test
