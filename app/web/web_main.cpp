// The game in a web page: the page (app/web/page_setup.js) has loaded the save into the memory
// file system and hands over its address's parameters; the browser then calls a frame at a time.

#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/page_options.hpp"
#include "app/startup.hpp"
#include "app/web/browser_save.hpp"
#include "app/web/page_api.hpp"
#include "app/web/web_game.hpp"
#include "engine/store/sqlite_store.hpp"

namespace {

void Fail(int code, const std::string& message, bool script) {
  lkpage_failed(message.c_str());
  if (script) lkpage_exit(code);
}

// The browser's frame, for as long as the page lives.
void Frame(void* game) {
  static_cast<app::WebGame*>(game)->Frame();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  app::PageOptions page;
  const bool script = [&] {
    for (const std::string& word : words) {
      if (word.starts_with("script=")) return true;
    }
    return false;
  }();
  if (const auto error = app::ParsePageOptions(words, page)) {
    std::cerr << "lakeside: " << *error << "\n";
    Fail(2, *error, script);
    return 2;
  }

  if (page.saveInUse) {
    const std::string message =
        "this save is open in another tab or window of this browser. Close that one first; this "
        "one has changed nothing.";
    std::cerr << "lakeside: " << message << "\n";
    Fail(app::kExitSaveInUse, message, script);
    return app::kExitSaveInUse;
  }

  app::AppOptions options;
  options.content = "/content";
  options.script = page.script;
  options.scene = page.scene;
  options.seedGiven = page.seed.has_value();
  options.seed = page.seed.value_or(0);
  options.save = page.save.empty() ? ":memory:" : "/saves/" + page.save + ".db";

  // A script runs on a clock it moves, as headless; play on the real one.
  auto scriptClock = std::make_shared<eng::ManualClock>(eng::ManualClock::StartingNow());
  std::shared_ptr<eng::Clock> clock = scriptClock;
  if (page.script.empty()) clock = std::make_shared<eng::SystemClock>();
  app::PreparedSession prepared = app::PrepareSession(options, clock);
  if (!prepared.settings) {
    Fail(prepared.exitCode, prepared.message, script);
    return prepared.exitCode;
  }
  if (prepared.settings->saveKeptAs) {
    lkpage_save_kept_aside(prepared.settings->saveKeptAs->string().c_str());
  }
  if (auto* file = dynamic_cast<eng::SqliteStore*>(prepared.settings->store.get())) {
    file->SetCommitFollower(std::make_shared<app::BrowserSave>());
  }

  try {
    // Lives as long as the page: the browser's frames keep calling it after main returns.
    auto game = std::make_unique<app::WebGame>(std::move(page), std::move(options),
                                               std::move(*prepared.settings), scriptClock);
    emscripten_set_main_loop_arg(Frame, game.release(), 0, false);
  } catch (const std::exception& e) {
    std::cerr << "lakeside: " << e.what() << "\n";
    Fail(1, e.what(), script);
    return 1;
  }
  return 0;
}
