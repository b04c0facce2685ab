/*
 * Picks the script's source and runs it over the given session and clock, returning the runner's
 * exit code; the scene is only passed on as the default, and no world is opened here.
 */
#include "app/script_mode.hpp"

#include <fstream>
#include <iostream>

#include "game/scenes/scene_names.hpp"

namespace app {

int RunScriptFile(const AppOptions& options, GameSession& session, eng::ManualClock& clock,
                  ScreenshotFunction screenshot, ScriptRunner::FrameObserver observer) {
  const std::string scene = options.scene.empty() ? std::string(game::kFirstScene) : options.scene;
  ScriptRunner runner(session, clock, options.dt, scene, std::cout, std::cerr,
                      std::move(screenshot));
  runner.SetFrameObserver(std::move(observer));
  // The name "stdin" stands where a file's path would in error messages.
  if (options.script == "-") return runner.Run(std::cin, "stdin");
  std::ifstream file(options.script);
  if (!file) {
    std::cerr << "lakeside: cannot read the script " << options.script << "\n";
    return 2;
  }
  return runner.Run(file, options.script);
}

}  // namespace app
