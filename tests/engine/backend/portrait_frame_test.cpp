// The phone's 9:16 picture inside a window of any shape: its place and size, what is drawn
// around it, and where a press lands.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/render/portrait_frame.hpp"
#include "engine/render/screen.hpp"
#include "tests/engine/backend/sdl_fixture.hpp"

namespace backend_test {
namespace {

using eng::Color;
using eng::PortraitFrame;
using eng::Rect;
using eng::RectCommand;

TEST(PortraitFrameTest, TheLargestCentredNineBySixteenFitsEveryWindowShape) {
  struct Case {
    int width, height;
    PortraitFrame frame;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},       // the phone's own shape fills the window
      {541, 960, {0, 0, 541, 960}},       // a pixel off it leaves no sliver of backdrop
      {1366, 768, {467, 0, 432, 768}},    // a laptop in full screen
      {800, 800, {175, 0, 450, 800}},     // square
      {540, 1200, {0, 120, 540, 960}},    // taller than the phone: backdrop above and below
      {1920, 1080, {656, 0, 608, 1080}},  // a desktop monitor
      {0, 768, {0, 0, 0, 0}},             // no window yet
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eng::FitPortraitFrame(c.width, c.height), c.frame) << c.width << " x " << c.height;
  }
}

// What a backend without SDL (a browser's canvas) asks of the screen.
TEST(PortraitFrameTest, TheScreenTakesTheFrameOfItsWindowAndPlacesWindowPointsInIt) {
  eng::Screen screen;
  screen.FitWindow(1366, 768);
  EXPECT_EQ(screen.width(), 432);
  EXPECT_EQ(screen.height(), 768);
  EXPECT_EQ(screen.windowWidth(), 1366);
  EXPECT_EQ(screen.WindowToScreen({477, 5}), (eng::Vec2{10, 5}));
  EXPECT_TRUE(screen.InFrame({477, 5}));
  EXPECT_FALSE(screen.InFrame({100, 100})) << "the backdrop";
  EXPECT_FALSE(screen.InFrame({467 + 432, 100})) << "just right of the frame";
  screen.SetSize(600, 800);  // a screen that is its whole window, as on a phone
  EXPECT_EQ(screen.width(), 600);
  EXPECT_TRUE(screen.InFrame({599, 799}));
}

void PushMouseButton(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

class LetterboxTest : public SdlBackendTest {
 protected:
  LetterboxTest() {
    Backend();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // whatever opening the window queued
    Backend().SetWindowSize(1366, 768);
    Backend().PumpEvents(world());
  }
};

TEST_F(LetterboxTest, TheGameDrawsInTheCentredFrameAndTheBackdropFillsTheRest) {
  const eng::Screen& screen = world().Service<eng::Screen>();
  ASSERT_EQ(screen.width(), 432);
  ASSERT_EQ(screen.height(), 768);
  // A rectangle at the screen's lower left lands at the frame's lower left, not the window's.
  source->commands.push_back(RectCommand{Rect{0, 0, 40, 40}, Color::Red()});
  const Picture shot = Shot();
  ASSERT_EQ(shot.width(), 1366);
  ASSERT_EQ(shot.height(), 768);
  EXPECT_TRUE(shot.At(467 + 20, 20).Near(255, 0, 0)) << shot.At(487, 20);
  EXPECT_TRUE(shot.At(467 + 200, 400).Near(0x2E, 0x86, 0xC1)) << "the camera's background";
  const Color backdrop = eng::Screen::kBackdrop;
  const int r = int(backdrop.r * 255 + 0.5f), g = int(backdrop.g * 255 + 0.5f),
            b = int(backdrop.b * 255 + 0.5f);
  for (const int x : {5, 466, 467 + 432, 1360}) {
    EXPECT_TRUE(shot.At(x, 400).Near(r, g, b)) << "backdrop at x " << x << ": " << shot.At(x, 400);
  }
  EXPECT_FALSE(shot.At(20, 20).Near(255, 0, 0)) << "nothing spills onto the backdrop";
}

TEST_F(LetterboxTest, APressInTheFrameLandsOnTheScreenAndOneOnTheBackdropReachesNothing) {
  eng::Input& input = world().Service<eng::Input>();
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 300);  // left of the frame
  Backend().PumpEvents(world());
  Frames(1);
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_EQ(input.touchCount(), 0);

  PushMouseButton(SDL_MOUSEBUTTONDOWN, 467 + 40, 668);
  Backend().PumpEvents(world());
  Frames(1);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), (eng::Vec2{40, 100}));
  // The finger may leave the frame while held: the drag goes on, and it is let go out there.
  PushMouseButton(SDL_MOUSEBUTTONUP, 1300, 668);
  Backend().PumpEvents(world());
  Frames(1);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.mousePosition(), (eng::Vec2{1300 - 467, 100}));
}

}  // namespace
}  // namespace backend_test
