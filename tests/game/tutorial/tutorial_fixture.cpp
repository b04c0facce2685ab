/*
 * Builds a small tutorial scene in code and lets tests ask what it shows. Open ends a world that
 * is still running, makes a new one, wires the manager to its objects and runs a frame; Reopen
 * goes through a quit first. The references kept here and those given to the manager name the same
 * objects, so the read methods see what the manager changed. Open has to come before any of them.
 */
#include "tests/game/tutorial/tutorial_fixture.hpp"

#include <string>

#include "engine/ui/text.hpp"
#include "game/economy/offline_earnings.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/scenes/scene_common.hpp"
#include "game/tutorial/tutorial_manager.hpp"
#include "tests/support/field_reader.hpp"

namespace tutorial_testing {

void TutorialTest::Open(int pointerCount) {
  if (worldOpen()) EndWorld();
  eng::World& w = OpenWorld();
  {
    eng::World::BuildScope scope(w);
    scroll_ = game::BuildScrollingCamera(w, 0, 0, 8, {0, 0, 0, 10});
    eng::GameObject& offline = w.CreateObject("OfflineEarnings");
    auto& earnings = offline.AddComponent<game::OfflineEarnings>();
    earnings.panelOfflineEarnings = offline.CreateChild("Panel");
    earnings.earningsText = offline.CreateChild("Text").AddComponent<eng::Text>();

    auto& manager = w.CreateObject("TutorialManager").AddComponent<game::TutorialManager>();
    // Open can run several times in a test, so references to the previous world's objects are
    // dropped first.
    pointers_.clear();
    for (int i = 0; i < pointerCount; ++i) {
      eng::GameObject& pointer = w.CreateObject("Pointer_" + std::to_string(i));
      pointers_.emplace_back(pointer);
      manager.pointers.emplace_back(pointer);
    }
    navigation_.clear();
    for (const char* name : {"PondButton", "ButtonMenu", "ButtonView"})
      navigation_.emplace_back(w.CreateObject(name));
    manager.buttonPondMerge = navigation_[0];
    manager.buttonMenuMerge = navigation_[1];
    manager.buttonMergeMerge = navigation_[2];
    tapHint_ = w.CreateObject("TutorialTap");
    // Starts hidden, so TapHintAlive tells whether the hint exists, not whether it is seen.
    tapHint_->SetActive(false);
    manager.tutorialTap = tapHint_;
    manager.screenScroll = scroll_;
    manager_ = manager;
  }
  Frames(1);
}

void TutorialTest::Reopen(int pointerCount) {
  QuitWorld();
  Open(pointerCount);
}

bool TutorialTest::cameraLocked() const {
  // The lock is read by field name and compared as text, so renaming the field breaks this.
  return testing_support::FieldValue(*scroll_, "isScrollLocked") == "true";
}

int TutorialTest::ShownPointer() const {
  int shown = -1;
  for (std::size_t i = 0; i < pointers_.size(); ++i) {
    // A destroyed pointer is passed over but keeps its slot, so later indexes still match their
    // steps.
    if (!pointers_[i] || !pointers_[i]->activeSelf()) continue;
    EXPECT_EQ(shown, -1) << "two pointers at once";
    shown = static_cast<int>(i);
  }
  return shown;
}

bool TutorialTest::NavigationShown(int which) const {
  return navigation_.at(static_cast<std::size_t>(which))->activeSelf();
}

}  // namespace tutorial_testing
