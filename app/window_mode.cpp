#include "app/window_mode.hpp"

#include <cstdlib>
#include <iostream>

#include "app/game_session.hpp"
#include "app/startup.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "game/scenes/scene_names.hpp"

namespace app {
namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

void SayHowToRunHeadless(const char* reason) {
  std::cerr << "lakeside: " << reason << "\n"
            << "  Without a display the game runs headless:\n"
            << "    build/lakeside --headless --script tests/scenarios/economy_first_run.txt\n"
            << "    build/lakeside --headless --script -        (commands from standard input)\n"
            << "  and takes pictures offscreen:\n"
            << "    build/lakeside --screenshot shot.png --frames 60\n";
}

}  // namespace

int RunWindow(const AppOptions& options) {
  if (!HasDisplay()) {
    SayHowToRunHeadless("no display found (DISPLAY and WAYLAND_DISPLAY are not set).");
    return 1;
  }
  auto settings = PrepareSession(options, std::make_shared<eng::SystemClock>());
  if (!settings) return 1;
  try {
    eng::sdl::SdlBackend backend;
    GameSession session(std::move(*settings));
    eng::World& world =
        session.Open(options.scene.empty() ? std::string(game::kFirstScene) : options.scene);
    backend.RunLoop(world);
  } catch (const eng::sdl::BackendError& e) {
    SayHowToRunHeadless(e.what());
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "lakeside: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
