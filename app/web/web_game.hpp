#pragma once
// The game in the page: waits for the backend's pictures and fonts, then either plays (one step
// per frame the browser draws, at the desktop's pacing) or runs the page's runner script in one
// go and reports its exit code. The page's own calls (window.lakeside) come here too.

#include <memory>
#include <optional>
#include <string>

#include "app/frame_stats.hpp"
#include "app/game_session.hpp"
#include "app/options.hpp"
#include "app/page_options.hpp"
#include "engine/backend/sdl/frame_pacer.hpp"
#include "engine/backend/web/web_backend.hpp"
#include "engine/data/clock.hpp"

namespace app {

class WebGame {
 public:
  // Throws std::runtime_error when the page has no canvas for the game.
  WebGame(PageOptions page, AppOptions options, SessionSettings settings,
          std::shared_ptr<eng::ManualClock> scriptClock);
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  // One frame of the browser's.
  void Frame();
  bool finished() const { return finished_; }

  FrameStats::Summary frameStats() const { return stats_.Summarise(); }
  // Commits the store's pending writes; false when that failed.
  bool SaveNow();
  // The page could not keep the save (`reason`), or keeps it again (null).
  void SaveKept(const char* reason);
  // The point the runner's `tap TARGET` would touch, in device pixels from the lower left.
  std::optional<eng::Vec2> Locate(const std::string& target);
  // What the runner's `print TARGET` prints.
  std::optional<std::string> Read(const std::string& target);
  // The same for the page: the text stays until the next call; null when there is none.
  const char* ReadForPage(const std::string& target);
  int pixelWidth() const { return backend_.pixelWidth(); }
  int pixelHeight() const { return backend_.pixelHeight(); }

 private:
  void Start();
  int RunScript();
  void Play();
  void OnPageHidden();

  PageOptions page_;
  AppOptions options_;
  std::shared_ptr<eng::ManualClock> scriptClock_;
  GameSession session_;
  eng::web::WebBackend backend_;
  eng::sdl::FramePacer pacer_;
  FrameStats stats_;
  bool started_ = false;
  bool finished_ = false;
  bool drewFirstFrame_ = false;
  static constexpr double kSaveEveryMs = 1000;
  static constexpr double kReadyWaitMs = 10000;
  double createdMs_ = 0;
  double lastFrameMs_ = 0;
  double lastSaveMs_ = 0;
  std::string readText_;
};

}  // namespace app
