#include "app/startup.hpp"

#include <chrono>
#include <iostream>

#include "app/content_folder.hpp"
#include "app/product.hpp"
#include "app/version.hpp"
#include "engine/store/save_file.hpp"
#include "engine/store/store_error.hpp"

namespace app {

eng::LogLevel ParseLogLevel(const std::string& text) {
  if (text == "warning") return eng::LogLevel::Warning;
  if (text == "error") return eng::LogLevel::Error;
  return eng::LogLevel::Info;
}

eng::LogLevel LogLevelFor(const AppOptions& options) {
  if (!options.logLevel.empty()) return ParseLogLevel(options.logLevel);
  const bool playerWindow =
      !options.headless && options.script.empty() && options.screenshot.empty();
  return playerWindow ? eng::LogLevel::Warning : eng::LogLevel::Info;
}

std::optional<SessionSettings> PrepareSession(const AppOptions& options,
                                              std::shared_ptr<eng::Clock> clock) {
  SessionSettings settings;
  settings.logLevel = LogLevelFor(options);
  settings.clock = std::move(clock);
  settings.seed =
      options.seedGiven
          ? options.seed
          : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  settings.contentDir =
      options.content.empty() ? DefaultContentDir() : std::filesystem::path(options.content);
  eng::Log log(settings.logLevel);
  log.Info(VersionLine() + ", content from " + settings.contentDir.string());
  try {
    const std::filesystem::path path = options.save.empty() ? eng::DefaultSavePath(kProgramName)
                                                            : std::filesystem::path(options.save);
    settings.store = eng::OpenSaveStore(path, kProgramName, log, *settings.clock);
  } catch (const eng::StoreError& e) {
    std::cerr << "lakeside: cannot open the save: " << e.what() << "\n";
    return std::nullopt;
  }
  return settings;
}

}  // namespace app
