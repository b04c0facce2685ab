#pragma once
// A scene with only what the tutorial manager works with: its pointers, the three navigation
// buttons, the tap hint, a scrolling camera and the exit's offline earnings (which end the
// tutorial on quit), on a store that outlives the world so a test can quit and start again.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/data/log.hpp"
#include "engine/store/settings_store.hpp"

namespace game {
class ScreenScroll;
class TutorialManager;
}  // namespace game

namespace tutorial_testing {

class TutorialTest : public ::testing::Test {
 protected:
  TutorialTest();
  ~TutorialTest() override;

  // Builds the scene with `pointerCount` pointers and runs its first frame.
  void Open(int pointerCount = 10);
  // Quits (the quit hooks run) and opens the scene again on the same store.
  void Reopen(int pointerCount = 10);
  void Frames(int n);
  void Seconds(double seconds);

  eng::World& world() { return *world_; }
  eng::SettingsStore& store() { return *store_; }
  eng::LogCapture& log() { return *log_; }
  game::TutorialManager& manager() { return *manager_; }
  game::ScreenScroll& scroll() { return *scroll_; }

  // The index of the one pointer shown, or -1 when none is.
  int ShownPointer() const;
  bool NavigationShown(int which) const;  // 0 pond, 1 menu, 2 merge board
  bool TapHintAlive() const { return static_cast<bool>(tapHint_); }

 private:
  void MakeWorld();

  std::shared_ptr<eng::MemoryStore> store_;
  std::unique_ptr<eng::World> world_;
  std::unique_ptr<eng::LogCapture> log_;
  eng::Ref<game::TutorialManager> manager_;
  eng::Ref<game::ScreenScroll> scroll_;
  std::vector<eng::Ref<eng::GameObject>> pointers_;
  std::vector<eng::Ref<eng::GameObject>> navigation_;
  eng::Ref<eng::GameObject> tapHint_;
};

}  // namespace tutorial_testing
