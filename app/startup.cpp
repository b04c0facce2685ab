/*
 * Turns the command line options into the settings a session needs, or into an exit code with a
 * message. PrepareSession fills in log level, clock, seed and content folder, then checks the
 * content, and opens the save last. That order matters: a start that fails on its content has not
 * touched the save.
 */
#include "app/startup.hpp"

#include <chrono>
#include <iostream>

#include "app/content_folder.hpp"
#include "app/product.hpp"
#include "app/version.hpp"
#include "engine/store/save_file.hpp"
#include "engine/store/store_error.hpp"
#include "game/content/content_check.hpp"
#include "game/content/content_files.hpp"

namespace app {
namespace {

// The message is both printed and returned, so a caller can show it elsewhere without composing it
// again.
PreparedSession Stop(int exitCode, std::string message) {
  std::cerr << "lakeside: " << message << "\n";
  return {std::nullopt, exitCode, std::move(message)};
}

}  // namespace

// Any other text, including a misspelt level, gives Info.
eng::LogLevel ParseLogLevel(const std::string& text) {
  if (text == "warning") return eng::LogLevel::Warning;
  if (text == "error") return eng::LogLevel::Error;
  return eng::LogLevel::Info;
}

bool PlaysOnThePlayersSave(const AppOptions& options) {
  return !options.headless && options.script.empty() && options.screenshot.empty() && !options.bot;
}

eng::LogLevel LogLevelFor(const AppOptions& options) {
  if (!options.logLevel.empty()) return ParseLogLevel(options.logLevel);
  return PlaysOnThePlayersSave(options) ? eng::LogLevel::Warning : eng::LogLevel::Info;
}

PreparedSession PrepareSession(const AppOptions& options, std::shared_ptr<eng::Clock> clock) {
  SessionSettings settings;
  settings.logLevel = LogLevelFor(options);
  // The parameter is empty after this move, so the code below uses settings.clock. It must not be
  // null, since it is dereferenced when the save is opened.
  settings.clock = std::move(clock);
  // A separate flag marks a given seed, so 0 can be asked for like any other number.
  settings.seed =
      options.seedGiven
          ? options.seed
          : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  settings.contentDir =
      options.content.empty() ? DefaultContentDir() : std::filesystem::path(options.content);
  eng::Log log(settings.logLevel);
  log.Info(VersionLine() + ", content from " + settings.contentDir.string());
  // Before the save is touched: content that cannot serve stops the start with nothing changed.
  try {
    game::CheckContentFolder(settings.contentDir);
  } catch (const game::ContentError& e) {
    return Stop(kExitContent, e.what());
  }
  try {
    // A save named in the options wins in every mode.
    const std::filesystem::path path = !options.save.empty() ? std::filesystem::path(options.save)
                                       : PlaysOnThePlayersSave(options)
                                           ? eng::DefaultSavePath(kProgramName)
                                           : std::filesystem::path(kKeepNothing);
    eng::OpenedSave opened = eng::OpenSave(path, kProgramName, log, *settings.clock);
    settings.store = std::move(opened.store);
    settings.saveKeptAs = std::move(opened.movedAsideTo);
  } catch (const eng::SaveInUse& e) {
    // Handlers are tried in order; this one stands first so that a save in use keeps its own exit
    // code.
    return Stop(kExitSaveInUse,
                fmt::format("this save (\"{}\") is open in another {} window. Close "
                            "that one first; this one has changed nothing.",
                            e.what(), kShortProductName));
  } catch (const eng::StoreError& e) {
    return Stop(kExitSaveUnusable, std::string("cannot open the save: ") + e.what());
  }
  return {std::move(settings), 0, {}};
}

}  // namespace app
