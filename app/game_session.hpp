#pragma once
// One run of the game: the save, the clock and the current world. Closing and reopening the
// game (a restart) makes a new world on the same save and clock.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.hpp"

namespace app {

struct SessionSettings {
  std::shared_ptr<eng::SettingsStore> store;
  std::shared_ptr<eng::Clock> clock;
  std::uint64_t seed = 1;
  std::filesystem::path contentDir;  // empty: the built-in content
  eng::LogLevel logLevel = eng::LogLevel::Info;
  // Where an unreadable save was kept when this run started a fresh one; the first world says so.
  std::optional<std::filesystem::path> saveKeptAs;
  // Registers the scenes and templates of a new world; the game's own when empty.
  std::function<void(eng::World&)> registerScenes;
  // Runs on each new world before its scene is built (a backend gives it the screen and safe
  // area the scene's objects fit themselves to when they wake).
  std::function<void(eng::World&)> prepareWorld;
};

class GameSession {
 public:
  explicit GameSession(SessionSettings settings);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // A new world with the game's scenes and content, and `scene` loaded and woken.
  eng::World& Open(const std::string& scene);
  // Ends the current world (the caller has run its quit hooks).
  void Close();
  eng::World* world() { return world_.get(); }
  eng::SettingsStore& store() { return *settings_.store; }
  const SessionSettings& settings() const { return settings_; }

 private:
  SessionSettings settings_;
  std::unique_ptr<eng::World> world_;
};

}  // namespace app
