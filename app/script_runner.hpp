#pragma once
// The automation runner: one command a line, '#' starts a comment. Drives a game session
// headless for tests, bots, benchmarks and screenshots.

#include <functional>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_session.hpp"
#include "app/pointer_driver.hpp"
#include "app/target.hpp"
#include "engine/data/clock.hpp"

namespace app {

// Ends a script: exit code 1 for a failed expectation, 2 for a command or target not understood.
struct ScriptFailure : std::runtime_error {
  ScriptFailure(int exitCode, const std::string& message)
      : std::runtime_error(message), code(exitCode) {}
  int code;
};

// Renders the session's current frame to a PNG (needs the window backend, offscreen or not).
using ScreenshotFunction = std::function<void(eng::World&, const std::string& path)>;

class ScriptRunner {
 public:
  ScriptRunner(GameSession& session, eng::ManualClock& clock, double dt, std::string firstScene,
               std::ostream& out, std::ostream& err, ScreenshotFunction screenshot);

  // Runs every line; returns the exit code (0 when every line ran, or after `quit`).
  int Run(std::istream& script, std::string_view scriptName);

  // Called after every frame the script runs (a window shows it); returning false ends the
  // script as if the player had closed the game.
  using FrameObserver = std::function<bool(eng::World&)>;
  void SetFrameObserver(FrameObserver observer) { observer_ = std::move(observer); }

 private:
  // Returns false when the script should stop (quit).
  bool Execute(const std::string& line);
  eng::World& World();
  void StepFrame();
  void StepFrames(long long count);
  void StepSeconds(double seconds);
  void StartWorld(const std::string& scene);
  void Restart(double seconds);

  // Resolves a target; one that is not found before the scene's first frame says so.
  ResolvedTarget Resolve(const std::string& target);
  // Before the scene's first frame its components have not started: a label still shows what
  // it was built with and the objects made at start do not exist, so nothing is read or touched.
  void RequireStartedScene(const std::string& what) const;

  void CommandSet(const std::vector<std::string>& words, const std::string& line);
  void CommandGet(const std::string& key);
  void CommandDump();
  void CommandPrint(const std::string& target, const std::string& property);
  void CommandExpect(const std::string& line);
  // An empty `expected` expects the key to be absent.
  void ExpectKey(const std::string& key, const std::string& expected);
  void CommandUntil(const std::string& line);
  void CommandTree();

  GameSession& session_;
  eng::ManualClock& clock_;
  const double dt_;
  std::string firstScene_;
  std::string startedScene_;
  std::ostream& out_;
  std::ostream& err_;
  ScreenshotFunction screenshot_;
  PointerDriver pointer_;
  FrameObserver observer_;
  bool sceneStarted_ = false;  // the current scene has run a frame
};

}  // namespace app
