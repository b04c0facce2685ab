// Window events reaching the game: pause and quit hooks, the mouse as the pointer, resizing.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/window_size.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "tests/engine/backend/sdl_fixture.hpp"

namespace backend_test {
namespace {

// Records the application hooks it receives.
class AppHooks : public eng::Component {
  LK_COMPONENT(AppHooks)
 public:
  std::vector<bool> pauses;
  int quits = 0;
  int updates = 0;
  int quitAfterUpdates = -1;  // asks the world to quit after this many frames

 protected:
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  void OnApplicationQuit() override { ++quits; }
  void Update() override {
    // Counting comes before the comparison, so the count is at least 1 here and the default of -1
    // never matches: a test that leaves it alone never quits this way.
    if (++updates == quitAfterUpdates) world().RequestQuit();
  }
};

// Only queues the event; the backend acts on it at the next PumpEvents. SDL_PushEvent gives 1 when
// the event was queued and 0 when a filter dropped it, hence the comparison with 1. A failed
// ASSERT leaves this helper, not the calling test.
void PushWindowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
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

class SdlEventsTest : public SdlBackendTest {
 protected:
  // The window must be open before the flush, or its own opening events would mix with those a
  // test pushes.
  SdlEventsTest() {
    Backend();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // whatever opening the window queued
    hooks = &world().CreateObject("Hooks").AddComponent<AppHooks>();
    // Runs the hooks' first Update, so each test starts with updates at 1; the redraw test counts
    // on that number.
    Frames(1);
  }
  // The world owns the component; this pointer is only for looking at it.
  AppHooks* hooks = nullptr;
};

// As a phone suspends an app: minimised or hidden, the game pauses once; an idle game runs on
// beside other windows, so losing the focus does not pause it.
TEST_F(SdlEventsTest, MinimisingOrHidingPausesOnceAndLosingTheFocusDoesNot) {
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(Backend().PumpEvents(world()));
  EXPECT_TRUE(hooks->pauses.empty());
  EXPECT_FALSE(Backend().paused());

  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);  // still paused: no second pause
  Backend().PumpEvents(world());
  EXPECT_EQ(hooks->pauses, (std::vector<bool>{true}));
  EXPECT_TRUE(Backend().paused());
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);  // restored but not shown yet: still paused
  Backend().PumpEvents(world());
  EXPECT_EQ(hooks->pauses, (std::vector<bool>{true}));
  PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
  Backend().PumpEvents(world());
  EXPECT_EQ(hooks->pauses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Backend().paused());

  // Minimised without being hidden, so restoring alone is enough to resume. Both events go through
  // one pump, and each still leaves its own entry in pauses.
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  Backend().PumpEvents(world());
  EXPECT_EQ(hooks->pauses, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(hooks->quits, 0);
}

// Uncovered, the window shows the game again at once, also while the game is paused.
TEST_F(SdlEventsTest, AnUncoveredWindowIsDrawnAgainEvenWhilePaused) {
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  Backend().PumpEvents(world());
  ASSERT_TRUE(Backend().paused());
  // Frames were presented before this point, so the test compares with a count taken here rather
  // than with a fixed number.
  const int shown = Backend().presentCount();
  PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
  Backend().PumpEvents(world());
  EXPECT_EQ(Backend().presentCount(), shown + 1);
  EXPECT_EQ(hooks->updates, 1) << "drawn, not stepped";
}

TEST_F(SdlEventsTest, F11TogglesFullScreen) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_F11;
  ASSERT_FALSE(Backend().fullScreen());
  SDL_PushEvent(&key);
  Backend().PumpEvents(world());
  EXPECT_TRUE(Backend().fullScreen());
  key.key.repeat = 1;  // a held key does not flicker
  SDL_PushEvent(&key);
  Backend().PumpEvents(world());
  EXPECT_TRUE(Backend().fullScreen());
  // The same event is reused, so the repeat mark must be cleared for this to count as a fresh
  // press that leaves full screen.
  key.key.repeat = 0;
  SDL_PushEvent(&key);
  Backend().PumpEvents(world());
  EXPECT_FALSE(Backend().fullScreen());
}

TEST_F(SdlEventsTest, TheWheelTurnsIntoScrollNotchesForTheNextFrame) {
  eng::Input& input = world().Service<eng::Input>();
  for (const Uint32 direction : {SDL_MOUSEWHEEL_NORMAL, SDL_MOUSEWHEEL_FLIPPED}) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole and the precise step carry the same value, so the expected sum is the same
    // whichever of them is read.
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1;
    wheel.wheel.direction = direction;
    SDL_PushEvent(&wheel);
    // Two notches before one frame add up: 1 + 1 gives 2, and the flipped direction turns that
    // into -2.
    SDL_PushEvent(&wheel);
    Backend().PumpEvents(world());
    Frames(1);
    EXPECT_EQ(input.mouseScrollDelta(),
              (eng::Vec2{0, direction == SDL_MOUSEWHEEL_NORMAL ? 2.f : -2.f}));
    // A frame with no new wheel event reads zero: the delta lasts for one frame and does not pile
    // up into the next round of the loop.
    Frames(1);
    EXPECT_EQ(input.mouseScrollDelta(), (eng::Vec2{0, 0}));
  }
}

TEST(WindowSizeTest, TheFirstWindowFitsTheUsableHeightInPortrait) {
  using eng::sdl::FitPortrait;
  using eng::sdl::WindowSize;
  // Expected sizes are whole multiples of 9 by 16. For 1366 x 740 the multiple is 43, giving 387 x
  // 688 with 52 pixels of height to spare; for the narrow screen 500 / 9 rounds down to 55, giving
  // 495 x 880.
  const struct {
    int usableWidth, usableHeight;
    int width, height;
  } cases[] = {
      {1366, 740, 387, 688},   // a 768-pixel laptop screen under a desktop panel
      {1600, 872, 459, 816},   // a 900-pixel one
      {1920, 1050, 540, 960},  // room for the preferred size: kept
      {500, 1050, 495, 880},   // a narrow screen: the width decides
      {0, 0, 540, 960},        // unknown: the preferred size
  };
  for (const auto& c : cases) {
    const WindowSize size = FitPortrait({540, 960}, c.usableWidth, c.usableHeight);
    EXPECT_EQ(size.width, c.width) << c.usableWidth << " x " << c.usableHeight;
    EXPECT_EQ(size.height, c.height) << c.usableWidth << " x " << c.usableHeight;
    // Cross-multiplied so that the ratio is checked exactly in integers: 387 * 16 and 688 * 9 are
    // both 6192.
    EXPECT_EQ(size.width * 16, size.height * 9) << "9:16";
    // With an unknown height of 0 the preferred size is kept, and no window could fit that bound,
    // so the check is left out.
    if (c.usableHeight > 0) {
      EXPECT_LE(size.height + eng::sdl::kTitleBarAllowance, c.usableHeight);
    }
  }
}

TEST_F(SdlEventsTest, ClosingRunsTheQuitHooksOnceAndEndsTheLoop) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The quit event is already queued when the loop starts, so the loop has to notice it before its
  // first step for this count to stay the same.
  const int before = hooks->updates;
  Backend().RunLoop(world());
  EXPECT_EQ(hooks->quits, 1);
  EXPECT_EQ(hooks->updates, before) << "the loop ends before stepping again";
}

TEST_F(SdlEventsTest, TheLoopStepsAtTheTargetRateUntilTheGameAsksToQuit) {
  world().setTargetFrameRate(120);
  // Counted from the frames already run: with updates at 1 the quit comes at 13, after twelve
  // steps of the loop.
  hooks->quitAfterUpdates = hooks->updates + 12;
  // The world's own time is measured, not the wall clock: twelve steps of 1/120 s make 0.1 s.
  const double start = world().time();
  Backend().RunLoop(world());
  EXPECT_EQ(hooks->quits, 1);
  EXPECT_NEAR(world().time() - start, 12.0 / 120, 1e-4) << "fixed steps of 1/120 s";
}

TEST_F(SdlEventsTest, TheMouseIsThePointerWithYFromTheBottom) {
  eng::Input& input = world().Service<eng::Input>();
  // SDL counts y down from the top and the game counts it up from the bottom, so in the
  // 960-pixel-high window 160 becomes 800, and 60 further down becomes 900. PumpEvents hands the
  // press over and the frame after it makes it readable. A held mouse button also counts as one
  // touch.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 100, 160);
  Backend().PumpEvents(world());
  Frames(1);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), (eng::Vec2{100, 800}));
  EXPECT_EQ(input.touchCount(), 1);

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 120;
  move.motion.y = 60;
  SDL_PushEvent(&move);
  PushMouseButton(SDL_MOUSEBUTTONUP, 120, 60);
  Backend().PumpEvents(world());
  Frames(1);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.mousePosition(), (eng::Vec2{120, 900}));
  EXPECT_EQ(input.touchCount(), 0);
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels, with y from
// the top.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

TEST_F(SdlEventsTest, TheFirstFingerIsThePointerAndEveryFingerCounts) {
  eng::Input& input = world().Service<eng::Input>();
  // In the 540 x 960 window, 0.5 * 540 is 270 and (1 - 0.25) * 960 is 720.
  PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  PushFinger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger: counted, not the pointer
  Backend().PumpEvents(world());
  Frames(1);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), (eng::Vec2{270, 720}));
  EXPECT_EQ(input.touchCount(), 2);

  // The second finger lifts while the first moves: the count drops to 1, but the button must stay
  // held and follow finger 7 to 0.25 * 540 = 135 and 0.5 * 960 = 480.
  PushFinger(SDL_FINGERUP, 8, 0.1f, 0.1f);
  PushFinger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
  Backend().PumpEvents(world());
  Frames(1);
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), (eng::Vec2{135, 480}));
  EXPECT_EQ(input.touchCount(), 1);
  PushFinger(SDL_FINGERUP, 7, 0.25f, 0.5f);
  Backend().PumpEvents(world());
  Frames(1);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlEventsTest, APauseLiftsAHeldPointerAndIgnoresInputUntilResumed) {
  eng::Input& input = world().Service<eng::Input>();
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
  Backend().PumpEvents(world());
  Frames(1);
  ASSERT_TRUE(input.GetMouseButton(0));
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  // Queued behind the minimise event, so it arrives when the game is already paused and must not
  // press the pointer again after the pause has lifted it.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
  Backend().PumpEvents(world());
  Frames(2);
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlEventsTest, ResizingTheWindowResizesTheScreen) {
  Backend().SetWindowSize(600, 800);
  // The new size is read from the screen after a pump. A height of 800 gives a 9:16 width of 450,
  // which leaves 75 pixels of the window on either side.
  Backend().PumpEvents(world());
  // The screen keeps the phone's shape inside the wider window.
  EXPECT_EQ(world().Service<eng::Screen>().width(), 450);
  EXPECT_EQ(world().Service<eng::Screen>().height(), 800);
  EXPECT_EQ(Backend().pixelHeight(), 800);
}

}  // namespace
}  // namespace backend_test
