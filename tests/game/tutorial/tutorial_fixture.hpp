#pragma once
// A scene with only what the tutorial manager works with: its pointers, the three navigation
// buttons, the tap hint, a scrolling camera and the exit's offline earnings (which end the
// tutorial on quit), on a kept save so that a test can quit and start again.

#include <vector>

#include "engine/core/object.hpp"
#include "tests/support/kept_save_fixture.hpp"

namespace eng {
class GameObject;
}

namespace game {
class ScreenScroll;
class TutorialManager;
}  // namespace game

namespace tutorial_testing {

class TutorialTest : public testing_support::KeptSaveTest {
 protected:
  // Builds the scene with `pointerCount` pointers (ending the world before, without its quit
  // hooks, as a scene switch does) and runs its first frame.
  void Open(int pointerCount = 10);
  // Quits (the quit hooks run) and opens the scene again.
  void Reopen(int pointerCount = 10);

  game::TutorialManager& manager() { return *manager_; }
  bool cameraLocked() const;

  // The index of the one pointer shown, or -1 when none is.
  int ShownPointer() const;
  bool NavigationShown(int which) const;  // 0 pond, 1 menu, 2 merge board
  bool TapHintAlive() const { return static_cast<bool>(tapHint_); }

 private:
  eng::Ref<game::TutorialManager> manager_;
  eng::Ref<game::ScreenScroll> scroll_;
  std::vector<eng::Ref<eng::GameObject>> pointers_;
  std::vector<eng::Ref<eng::GameObject>> navigation_;
  eng::Ref<eng::GameObject> tapHint_;
};

}  // namespace tutorial_testing
