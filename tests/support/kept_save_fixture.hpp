#pragma once
// A world on a store and a hand-moved clock that outlive it, so that a test can close the game
// and open it again on the same save, later. The clock starts on a whole second, so stored
// times (kept to the second) read back exactly.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/core/world.hpp"
#include "engine/data/clock.hpp"
#include "engine/data/log.hpp"
#include "engine/store/settings_store.hpp"

namespace testing_support {

class KeptSaveTest : public ::testing::Test {
 protected:
  static constexpr const char* kStartTime = "2026-12-18 10:00:00";

  KeptSaveTest();
  ~KeptSaveTest() override;

  // A new world on the kept store and clock, on a 540 x 960 screen, its log captured.
  eng::World& OpenWorld(std::uint64_t seed = eng::World::Options{}.seed);
  // The quit hooks run, then the world ends.
  void QuitWorld();
  // The world ends without its quit hooks, as when the process dies.
  void EndWorld();
  bool worldOpen() const { return world_ != nullptr; }

  eng::World& world() { return *world_; }
  eng::LogCapture& log() { return *log_; }
  eng::SettingsStore& store() { return *store_; }
  eng::ManualClock& clock() { return *clock_; }
  const std::shared_ptr<eng::MemoryStore>& sharedStore() const { return store_; }

  // Runs n frames of dt seconds of game time (the clock stays).
  void Frames(int n, float dt = 1.0f / 60.0f);
  // Runs frames until `seconds` of game time have passed (the clock stays).
  void Seconds(double seconds, float dt = 1.0f / 60.0f);

 private:
  std::shared_ptr<eng::MemoryStore> store_;
  std::shared_ptr<eng::ManualClock> clock_;
  std::unique_ptr<eng::World> world_;
  std::unique_ptr<eng::LogCapture> log_;
};

}  // namespace testing_support
