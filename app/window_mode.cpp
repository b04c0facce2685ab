#include "app/window_mode.hpp"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/content_folder.hpp"
#include "app/game_session.hpp"
#include "app/product.hpp"
#include "app/script_mode.hpp"
#include "app/startup.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "game/scenes/scene_names.hpp"

namespace app {
namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset. SDL_VIDEODRIVER alone is enough, so a
    // driver chosen by hand gets past this test without a display.
    if (value && *value) return true;
  }
  return false;
}

void SayHowToRunHeadless(const char* reason) {
  std::cerr << "lakeside: " << reason << "\n" << NoDisplayAdvice();
}

// Shows every frame the script runs, at about the frame rate, so a person can watch it.
int RunScriptInWindow(const AppOptions& options, GameSession& session, eng::ManualClock& clock,
                      eng::sdl::SdlBackend& backend) {
  auto last = std::chrono::steady_clock::now();
  const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(options.dt));
  const auto observer = [&backend, &last, frame](eng::World& world) {
    if (!backend.PumpEvents(world)) return false;
    backend.RenderFrame(world);
    backend.Present();
    std::this_thread::sleep_until(last + frame);
    // Read again after the sleep, so lost time is not made up. With a dt of 0.02, a frame that
    // took 50 ms does not sleep at all, and the next one still gets its full 20 ms.
    last = std::chrono::steady_clock::now();
    return true;
  };
  const auto screenshot = [&backend](eng::World& world, const std::string& path) {
    std::string error;
    if (!backend.Screenshot(world, path, &error))
      throw ScriptFailure(2, "screenshot " + path + ": " + error);
  };
  return RunScriptFile(options, session, clock, screenshot, observer);
}

}  // namespace

std::string NoDisplayAdvice() {
  // The executable by its full path and no file of a checkout: each line runs from any folder,
  // an installed game's too.
  const std::filesystem::path running = RunningExecutable();
  const std::string game = running.empty() ? std::string(kProgramName) : running.string();
  return "  Without a display the game runs headless:\n"
         "    " +
         game +
         " --headless --frames 600\n"
         "    printf 'start\\nwait 60\\nget COIN\\n' | " +
         game +
         " --headless --script -\n"
         "  and takes pictures offscreen (SDL_VIDEODRIVER=offscreen, set by itself when "
         "headless),\n"
         "  of a new game or of a scripted one with the script's screenshot command:\n"
         "    " +
         game +
         " --screenshot shot.png --frames 60\n"
         "    printf 'start\\nwait 1\\nscreenshot shot.png\\n' | " +
         game + " --headless --script -\n";
}

int RunWindow(const AppOptions& options) {
  if (!HasDisplay()) {
    SayHowToRunHeadless("no display found (DISPLAY and WAYLAND_DISPLAY are not set).");
    return 1;
  }
  // A script in a window runs on a clock it can move, as headless; play uses the real one.
  auto scriptClock = std::make_shared<eng::ManualClock>(eng::ManualClock::StartingNow());
  std::shared_ptr<eng::Clock> clock = scriptClock;
  if (options.script.empty()) clock = std::make_shared<eng::SystemClock>();
  auto prepared = PrepareSession(options, clock);
  if (!prepared.settings) {
    // Started from a desktop, the player sees no standard error: say it in a box too.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, std::string(kProductName).c_str(),
                             prepared.message.c_str(), nullptr);
    return prepared.exitCode;
  }
  auto& settings = prepared.settings;
  try {
    eng::sdl::SdlBackend::Options windowOptions;
    windowOptions.title = std::string(kProductName);
    if (options.windowWidth > 0) {
      windowOptions.width = options.windowWidth;
      windowOptions.height = options.windowHeight;
      windowOptions.fitScreen = false;  // the size asked for, whatever the screen
    }
    eng::sdl::SdlBackend backend(windowOptions);
    GameSession session(std::move(*settings));
    if (!options.script.empty()) return RunScriptInWindow(options, session, *scriptClock, backend);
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
