/*
 * Renders a world through an offscreen SDL backend, either as a whole run that ends in an exit
 * code or as a function the script runner calls on its own world. The run moves a manual clock and
 * the world in step and prints its errors; the function throws ScriptFailure instead. Both build
 * the backend the same way.
 */
#include "app/screenshot.hpp"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/game_session.hpp"
#include "app/product.hpp"
#include "app/startup.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "game/scenes/scene_names.hpp"

namespace app {
namespace {

// The variable must be set before the backend is constructed, and the 1 replaces a value the user
// already had. It stays set for the rest of the process.
std::unique_ptr<eng::sdl::SdlBackend> MakeOffscreenBackend(const AppOptions& app) {
  // The offscreen driver needs no display; it is also what makes pictures repeatable.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  eng::sdl::SdlBackend::Options options;
  options.title = std::string(kProductName);
  options.hidden = true;
  options.vsync = false;
  options.forceSoftware = true;
  options.audio = false;
  if (app.windowWidth > 0) {
    options.width = app.windowWidth;
    options.height = app.windowHeight;
  }
  return std::make_unique<eng::sdl::SdlBackend>(options);
}

}  // namespace

ScreenshotFunction OffscreenScreenshot(const AppOptions& options) {
  // Copies of the returned function share this one slot, so the backend is made once. The
  // unique_ptr alone would make the lambda uncopyable, which std::function does not accept.
  auto backend = std::make_shared<std::unique_ptr<eng::sdl::SdlBackend>>();
  return [backend, options](eng::World& world, const std::string& path) {
    try {
      // If construction throws, the slot stays empty and the next call tries again.
      if (!*backend) *backend = MakeOffscreenBackend(options);
    } catch (const eng::sdl::BackendError& e) {
      throw ScriptFailure(
          2, std::string("screenshot: the offscreen renderer cannot start: ") + e.what());
    }
    std::string error;
    if (!(*backend)->Screenshot(world, path, &error))
      throw ScriptFailure(2, "screenshot " + path + ": " + error);
  };
}

int RunScreenshot(const AppOptions& options) {
  AppOptions chosen = options;
  if (chosen.save.empty())
    chosen.save = ":memory:";  // a picture of a new game unless told otherwise
  // The session's settings are prepared with this same clock, which the loop below advances.
  auto clock = std::make_shared<eng::ManualClock>(eng::ManualClock::StartingNow());
  auto prepared = PrepareSession(chosen, clock);
  if (!prepared.settings) return prepared.exitCode;
  auto& settings = prepared.settings;
  try {
    auto backend = MakeOffscreenBackend(options);
    // Declared after the backend, so the session is destroyed before it.
    GameSession session(std::move(*settings));
    eng::World& world =
        session.Open(options.scene.empty() ? std::string(game::kFirstScene) : options.scene);
    backend->Attach(world);
    const int frames = options.frames > 0 ? options.frames : 1;
    for (int i = 0; i < frames; ++i) {
      // The clock moves first, so the step sees the new time: 3 frames at 0.5 s advance it by 1.5
      // s.
      clock->AdvanceSeconds(options.dt);
      world.Step(static_cast<float>(options.dt));
    }
    std::string error;
    if (!backend->Screenshot(world, options.screenshot, &error)) {
      std::cerr << "lakeside: cannot write " << options.screenshot << ": " << error << "\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "lakeside: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
