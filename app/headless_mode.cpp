#include "app/headless_mode.hpp"

#include <atomic>
#include <csignal>
#include <iostream>

#include "app/screenshot.hpp"
#include "app/script_mode.hpp"
#include "app/startup.hpp"
#include "game/scenes/scene_names.hpp"

namespace app {
namespace {

std::atomic<bool> interrupted{false};

void OnSignal(int) {
  interrupted = true;
}

}  // namespace

int RunHeadless(const AppOptions& options) {
  // Without an end it would run at full speed for ever, the wall clock racing ahead with it.
  if (options.script.empty() && options.frames == 0) {
    std::cerr << "lakeside: --headless needs a script or a number of frames:\n"
              << "  lakeside --headless --script FILE    (or - for standard input)\n"
              << "  lakeside --headless --frames N\n";
    return 2;
  }
  // Headless time is simulated: the wall clock moves with the frames, and `clock` moves it on.
  auto clock = std::make_shared<eng::ManualClock>(eng::ManualClock::StartingNow());
  auto prepared = PrepareSession(options, clock);
  if (!prepared.settings) return prepared.exitCode;
  auto& settings = prepared.settings;
  GameSession session(std::move(*settings));
  const std::string scene = options.scene.empty() ? std::string(game::kFirstScene) : options.scene;

  try {
    if (!options.script.empty())
      return RunScriptFile(options, session, *clock, OffscreenScreenshot(options));

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    eng::World& world = session.Open(scene);
    for (long long frame = 0;
         !interrupted && !world.quitRequested() && (options.frames == 0 || frame < options.frames);
         ++frame) {
      clock->AdvanceSeconds(options.dt);
      world.Step(static_cast<float>(options.dt));
    }
    world.SendApplicationQuit();
  } catch (const std::exception& e) {
    // Content that breaks its rules, or a scene that cannot be built, stops the start.
    std::cerr << "lakeside: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
