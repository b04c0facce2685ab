// The automation script: any text runs against a small scene and ends with an exit code, never
// a crash. Each input gets a fresh session, and at most a few hundred frames.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "app/game_session.hpp"
#include "app/script_runner.hpp"
#include "engine/core/world.hpp"
#include "engine/input/box_collider_2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {

// The frame observer below answers true for frames 1 to 299 and false from the 300th on, which
// bounds a script that asks for a long wait.
constexpr int kFrameBudget = 300;

// The scene functions capture nothing and take the world as a parameter, so they can run after
// this function has returned. The label sits inside the button and the button inside the canvas,
// while the tagged object stands outside them.
void SmallScene(eng::World& world) {
  world.RegisterScene("Small", [](eng::World& w) {
    eng::GameObject& canvas = w.CreateObject("Canvas");
    eng::EnsureRectTransform(canvas);
    canvas.AddComponent<eng::Canvas>();
    eng::GameObject& button = w.CreateObject("Button", &canvas);
    eng::EnsureRectTransform(button).setSizeDelta({200, 120});
    button.AddComponent<eng::Image>();
    button.AddComponent<eng::Button>();
    eng::GameObject& label = w.CreateObject("Label", &button);
    eng::EnsureRectTransform(label);
    label.AddComponent<eng::Text>().setText("Tap");
    eng::GameObject& thing = w.CreateObject("Thing");
    thing.setTag("Player");
    thing.AddComponent<eng::BoxCollider2D>();
  });
  world.RegisterScene("Other", [](eng::World& w) { w.CreateObject("Empty"); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // Starts at a fixed 20,000 days after the epoch, not at the present time, so the same input
  // meets the same times on every run. Session and runner share this one clock.
  auto clock = std::make_shared<eng::ManualClock>(eng::TimePoint{std::chrono::hours(24 * 20000)});
  app::SessionSettings settings;
  // A new store in memory for each input, so nothing one script saves can change how the next one
  // runs.
  settings.store = std::make_shared<eng::MemoryStore>();
  settings.clock = clock;
  settings.logLevel = eng::LogLevel::Error;
  settings.registerScenes = SmallScene;
  app::GameSession session(std::move(settings));
  std::ostringstream out;
  std::ostringstream err;
  app::ScriptRunner runner(session, *clock, 1.0 / 60.0, "Small", out, err, {});
  int frames = 0;
  // Holds frames by reference, so the counter has to outlive the run.
  runner.SetFrameObserver([&frames](eng::World&) { return ++frames < kFrameBudget; });
  std::istringstream script(text);
  runner.Run(script, "fuzz");
  return 0;
}
