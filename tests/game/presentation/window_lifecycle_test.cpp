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

namespace {

void PushWindowEvent(Uint8 which) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = which;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

class WindowLifecycleTest : public ::testing::Test {
 protected:
  WindowLifecycleTest()
      : store_(std::make_shared<eng::MemoryStore>()),
        clock_(std::make_shared<eng::ManualClock>(eng::ParseTime("2026-12-18 10:00:00"))) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    eng::sdl::SdlBackend::Options options;
    options.hidden = true;
    options.vsync = false;
    options.audio = false;
    backend_ = std::make_unique<eng::sdl::SdlBackend>(options);
    eng::World::Options worldOptions;
    worldOptions.store = store_;
    worldOptions.clock = clock_;
    world_ = std::make_unique<eng::World>(worldOptions);
    game::RegisterGameScenes(*world_);
    world_->LoadScene(game::kPondScene);
    backend_->Attach(*world_);
    world_->Step(1.0f / 60);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // whatever opening the window queued
  }
  ~WindowLifecycleTest() override {
    world_.reset();
    backend_.reset();
  }

  std::shared_ptr<eng::MemoryStore> store_;
  std::shared_ptr<eng::ManualClock> clock_;
  std::unique_ptr<eng::sdl::SdlBackend> backend_;
  std::unique_ptr<eng::World> world_;
};

TEST_F(WindowLifecycleTest, MinimisingWritesTheExitTimeAndClosingRunsTheQuitHooks) {
  store_->SetInt("TutorialStep", 4);
  clock_->AdvanceSeconds(30);
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_TRUE(backend_->PumpEvents(*world_));
  EXPECT_EQ(store_->GetString("LastExitTime"), "2026-12-18 10:00:30");
  EXPECT_EQ(store_->GetInt("RewardGiven"), 0);

  clock_->AdvanceSeconds(30);
  PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  EXPECT_TRUE(backend_->PumpEvents(*world_));
  EXPECT_FALSE(backend_->paused());
  EXPECT_EQ(store_->GetString("LastExitTime"), "2026-12-18 10:00:30") << "resuming writes nothing";

  clock_->AdvanceSeconds(30);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  backend_->RunLoop(*world_);
  EXPECT_EQ(store_->GetString("LastExitTime"), "2026-12-18 10:01:30");
  EXPECT_EQ(store_->GetInt("TutorialStep"), 100);
}

}  // namespace
