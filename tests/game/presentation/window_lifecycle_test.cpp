// The window app's lifecycle reaching the offline bookkeeping of a real scene: losing focus or
// minimising pauses (the exit time is written), coming back resumes, closing runs the quit hooks.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/support/kept_save_fixture.hpp"

namespace {

// A failed push ends only this helper and not the test that called it, because ASSERT returns from
// the function it stands in. SDL_PushEvent gives 1 when the event was queued, 0 when a filter
// dropped it.
void PushWindowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

class WindowLifecycleTest : public testing_support::KeptSaveTest {
 protected:
  WindowLifecycleTest() {
    // Must come before the backend is made: SDL chooses its video driver when video starts, and
    // this one needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    eng::sdl::SdlBackend::Options options;
    options.hidden = true;
    options.vsync = false;
    options.audio = false;
    backend_ = std::make_unique<eng::sdl::SdlBackend>(options);
    eng::World& world = OpenWorld();
    game::RegisterGameScenes(world);
    world.LoadScene(game::kPondScene);
    backend_->Attach(world);
    world.Step(1.0f / 60);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // whatever opening the window queued
  }
  // The world ends first, while the backend it was attached to still exists.
  ~WindowLifecycleTest() override {
    EndWorld();
    backend_.reset();
  }

  std::unique_ptr<eng::sdl::SdlBackend> backend_;
};

TEST_F(WindowLifecycleTest, MinimisingWritesTheExitTimeAndClosingRunsTheQuitHooks) {
  store().SetInt("TutorialStep", 4);
  clock().AdvanceSeconds(30);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(backend_->PumpEvents(world()));
  // The clock moves only in the three 30-second steps of this test, so the first one stamps
  // 10:00:30 and the quit, 90 seconds in, stamps 10:01:30.
  EXPECT_EQ(store().GetString("LastExitTime"), "2026-12-18 10:00:30");
  EXPECT_EQ(store().GetInt("RewardGiven"), 0);

  clock().AdvanceSeconds(30);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(backend_->PumpEvents(world()));
  EXPECT_FALSE(backend_->paused());
  EXPECT_EQ(store().GetString("LastExitTime"), "2026-12-18 10:00:30") << "resuming writes nothing";

  clock().AdvanceSeconds(30);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // The quit event is already queued here, so the loop finds its end at once.
  backend_->RunLoop(world());
  EXPECT_EQ(store().GetString("LastExitTime"), "2026-12-18 10:01:30");
  EXPECT_EQ(store().GetInt("TutorialStep"), 100);
}

}  // namespace
