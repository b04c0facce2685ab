#include "app/web/web_game.hpp"

#include <emscripten.h>

#include <fstream>
#include <iostream>

#include "app/pointer_driver.hpp"
#include "app/script_runner.hpp"
#include "app/target.hpp"
#include "app/web/page_api.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/store/sqlite_store.hpp"
#include "game/scenes/scene_names.hpp"

namespace app {
namespace {

eng::web::WebBackend::Options BackendOptions(const PageOptions& page) {
  eng::web::WebBackend::Options options;
  options.cssWidth = page.width;
  options.cssHeight = page.height;
  // A script's pictures must all be there; play starts on the fonts, pictures follow as needed.
  options.awaitAllArt = !page.script.empty();
  return options;
}

}  // namespace

WebGame::WebGame(PageOptions page, AppOptions options, SessionSettings settings,
                 std::shared_ptr<eng::ManualClock> scriptClock)
    : page_(std::move(page)),
      options_(std::move(options)),
      scriptClock_(std::move(scriptClock)),
      // The backend gives each new world its screen and safe area before the scene wakes.
      session_([this](SessionSettings prepared) {
        prepared.prepareWorld = [this](eng::World& world) { backend_.Attach(world); };
        return prepared;
      }(std::move(settings))),
      backend_(BackendOptions(page_)) {
  backend_.SetPageHiddenHandler([this] { OnPageHidden(); });
  lkpage_attach_game(this);
  lkpage_status("Loading…");
  createdMs_ = emscripten_get_now();
}

void WebGame::Frame() {
  if (finished_) return;
  if (!started_) {
    // Frames drawn before every picture and the font are in would show the game without them;
    // a picture that never decodes must not keep the game from starting, though.
    if (!backend_.ready()) {
      if (emscripten_get_now() - createdMs_ < kReadyWaitMs) return;
      std::cerr << "lakeside: the pictures and fonts were not all ready after "
                << kReadyWaitMs / 1000 << " s; starting without the missing ones\n";
    }
    started_ = true;
    Start();
    return;
  }
  if (page_.script.empty()) Play();
}

void WebGame::Start() {
  const std::string scene =
      options_.scene.empty() ? std::string(game::kFirstScene) : options_.scene;
  if (!page_.script.empty()) {
    lkpage_ready();
    const int code = RunScript();
    std::cout.flush();
    std::cerr.flush();
    if (!page_.save.empty()) {
      session_.store().Save();
      lkpage_save_flush();
    }
    finished_ = true;
    lkpage_exit(code);
    return;
  }
  try {
    session_.Open(scene);
  } catch (const std::exception& e) {
    // Content that breaks its rules, or a scene that cannot be built, stops the start.
    std::cerr << "lakeside: " << e.what() << "\n";
    lkpage_failed(e.what());
    finished_ = true;
    return;
  }
  lastFrameMs_ = emscripten_get_now();
}

int WebGame::RunScript() {
  std::ifstream file(page_.script);
  if (!file) {
    std::cerr << "lakeside: cannot read the script " << page_.scriptName << "\n";
    return 2;
  }
  const std::string scene =
      options_.scene.empty() ? std::string(game::kFirstScene) : options_.scene;
  const auto screenshot = [this](eng::World& world, const std::string& name) {
    backend_.RenderFrame(world);
    lkpage_capture(name.c_str());
  };
  ScriptRunner runner(session_, *scriptClock_, options_.dt, scene, std::cout, std::cerr,
                      screenshot);
  try {
    const int code = runner.Run(file, page_.scriptName);
    // The page shows where the script ended.
    if (eng::World* world = session_.world()) backend_.RenderFrame(*world);
    return code;
  } catch (const std::exception& e) {
    std::cerr << "lakeside: " << e.what() << "\n";
    return 1;
  }
}

void WebGame::Play() {
  eng::World* world = session_.world();
  if (!world) return;
  const double now = emscripten_get_now();
  const double elapsed = (now - lastFrameMs_) / 1000.0;
  lastFrameMs_ = now;
  backend_.PumpEvents(*world);
  if (world->quitRequested()) {
    world->SendApplicationQuit();
    session_.store().Save();
    lkpage_save_flush();
    lkpage_status("The game has ended. Reload the page to play again.");
    finished_ = true;
    return;
  }
  if (backend_.paused()) {
    // Hidden, as a phone suspends an app: no steps, and no catching up afterwards.
    pacer_.Reset();
    return;
  }
  const int fps = world->targetFrameRate() > 0 ? world->targetFrameRate() : 60;
  const double step = 1.0 / fps;
  const int steps = pacer_.Advance(elapsed, step);
  const double begin = emscripten_get_now();
  for (int i = 0; i < steps && !world->quitRequested(); ++i) world->Step(static_cast<float>(step));
  const bool drew = (steps > 0 || !drewFirstFrame_) && backend_.RenderFrameIfChanged(*world);
  if (steps > 0 || drew) stats_.Add(emscripten_get_now() - begin);
  // The player (and the first-frame figure) sees the game once a frame has every picture.
  if (drew && !drewFirstFrame_ && backend_.lastFrameComplete()) {
    drewFirstFrame_ = true;
    lkpage_ready();
    lkpage_first_frame();
  }
  // What the game wrote and has not saved yet goes into the file at most a second later, so a
  // tab killed at any moment loses no more than that.
  if (now - lastSaveMs_ >= kSaveEveryMs) {
    lastSaveMs_ = now;
    if (session_.store().HasPendingWrites()) session_.store().Save();
  }
  lkpage_save_tick();
}

void WebGame::OnPageHidden() {
  // The game's pause hooks have run; what they stored goes out to the browser now.
  session_.store().Save();
  lkpage_save_flush();
}

const char* WebGame::ReadForPage(const std::string& target) {
  const std::optional<std::string> text = Read(target);
  if (!text) return nullptr;
  readText_ = *text;
  return readText_.c_str();
}

void WebGame::SaveKept(const char* reason) {
  auto* file = dynamic_cast<eng::SqliteStore*>(&session_.store());
  if (!file) return;
  if (reason) {
    file->SetFollowerFailure(eng::SaveFailure{reason, true});
  } else {
    file->SetFollowerFailure(std::nullopt);
  }
}

bool WebGame::SaveNow() {
  return session_.store().Save();
}

std::optional<eng::Vec2> WebGame::Locate(const std::string& target) {
  eng::World* world = session_.world();
  if (!world || !started_) return std::nullopt;
  try {
    const ResolvedTarget resolved = ResolveTarget(*world, ParseTarget(target));
    if (!resolved.object) return std::nullopt;
    return PointerDriver().TouchPoint(*world, *resolved.object);
  } catch (const std::exception&) {
    return std::nullopt;  // missing, off the screen or covered
  }
}

std::optional<std::string> WebGame::Read(const std::string& target) {
  eng::World* world = session_.world();
  if (!world || !started_) return std::nullopt;
  try {
    const ResolvedTarget resolved = ResolveTarget(*world, ParseTarget(target));
    if (resolved.fieldText && !resolved.reference) return *resolved.fieldText;
    try {
      return ReadProperty(resolved, "text");
    } catch (const TargetError&) {
      if (resolved.fieldText) return *resolved.fieldText;
      return resolved.object ? resolved.object->Path() : std::string();
    }
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace app

// The page's calls (window.lakeside in app/web/page_setup.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE void lakeside_frame_stats(app::WebGame* game, double* out) {
  const app::FrameStats::Summary summary = game->frameStats();
  out[0] = static_cast<double>(summary.frames);
  out[1] = summary.medianMs;
  out[2] = summary.p95Ms;
}

EMSCRIPTEN_KEEPALIVE int lakeside_save_now(app::WebGame* game) {
  return game->SaveNow() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void lakeside_save_kept(app::WebGame* game, const char* reason) {
  game->SaveKept(reason);
}

EMSCRIPTEN_KEEPALIVE int lakeside_locate(app::WebGame* game, const char* target, double* out) {
  const auto point = game->Locate(target);
  out[0] = point ? point->x : 0;
  out[1] = point ? point->y : 0;
  out[2] = game->pixelWidth();
  out[3] = game->pixelHeight();
  return point ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* lakeside_read(app::WebGame* game, const char* target) {
  return game->ReadForPage(target);
}
}
