#pragma once
// A world on a store and a clock that outlive it, so a test can close the game and open it
// again on the same save; helpers to read a component's fields as the runner does.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/data/clock.hpp"
#include "engine/data/log.hpp"
#include "engine/store/settings_store.hpp"
#include "game/restaurant/restaurant_info.hpp"

namespace restaurant_test {

// A store in memory that keeps what was saved apart from what was only written.
class SavedStore final : public eng::SettingsStore {
 public:
  // The value the last Save() made durable, if any.
  std::optional<eng::StoredValue> Saved(std::string_view key) const;

 protected:
  void Commit(bool clearAll, const std::vector<Change>& changes) override;

 private:
  std::map<std::string, eng::StoredValue, std::less<>> saved_;
};

class RestaurantTest : public ::testing::Test {
 protected:
  RestaurantTest();
  ~RestaurantTest() override;

  eng::World& world() { return *world_; }
  eng::LogCapture& log() { return *log_; }
  eng::SettingsStore& store() { return *store_; }
  // What the last save made durable under `key`: an int, or -1 when nothing was saved.
  int SavedInt(std::string_view key) const;
  // The same for a text; empty when nothing was saved.
  std::string SavedText(std::string_view key) const;
  eng::ManualClock& clock() { return *clock_; }

  // A new world on the kept store and clock; the one before quits first.
  void Open();
  // The quit hooks, then the world ends.
  void Close();
  // Game time; the wall clock moves with it.
  void Frames(int n, float dt = 1.0f / 60.0f);
  void Seconds(double seconds, float dt = 1.0f / 60.0f);

  // A new world on the kept store and clock with the game's scenes, showing `scene`.
  void OpenScene(const char* scene);
  // The one component of type T in the world, inactive ones included.
  template <class T>
  T& Find() {
    T* found = world_->FindObjectOfType<T>(true);
    if (!found) throw std::runtime_error("no such component in the scene");
    return *found;
  }
  eng::GameObject& Object(std::string_view nameOrPath) {
    eng::GameObject* found = world_->Find(nameOrPath);
    if (!found) throw std::runtime_error("no object " + std::string(nameOrPath));
    return *found;
  }

  // A restaurant record from its JSON, checked against `maxLevel`.
  static game::RestaurantInfoRef Info(std::string_view json, int maxLevel = 5);
  // A field's text form, as the runner prints it.
  static std::string Field(const eng::Component& component, std::string_view name);

 private:
  std::shared_ptr<SavedStore> store_;
  std::shared_ptr<eng::ManualClock> clock_;
  std::unique_ptr<eng::World> world_;
  std::unique_ptr<eng::LogCapture> log_;
};

}  // namespace restaurant_test
