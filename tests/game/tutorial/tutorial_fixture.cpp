#include "tests/game/tutorial/tutorial_fixture.hpp"

#include <string>

#include "engine/ui/text.hpp"
#include "game/economy/offline_earnings.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/scenes/scene_common.hpp"
#include "game/tutorial/tutorial_manager.hpp"

namespace tutorial_testing {

TutorialTest::TutorialTest() : store_(std::make_shared<eng::MemoryStore>()) {}

TutorialTest::~TutorialTest() {
  log_.reset();
  world_.reset();
}

void TutorialTest::MakeWorld() {
  log_.reset();
  world_.reset();
  eng::World::Options options;
  options.store = store_;
  world_ = std::make_unique<eng::World>(options);
  log_ = std::make_unique<eng::LogCapture>(world_->log());
}

void TutorialTest::Open(int pointerCount) {
  MakeWorld();
  {
    eng::World::BuildScope scope(*world_);
    scroll_ = game::BuildScrollingCamera(*world_, 0, 0, 8, {0, 0, 0, 10});
    eng::GameObject& offline = world_->CreateObject("OfflineEarnings");
    auto& earnings = offline.AddComponent<game::OfflineEarnings>();
    earnings.panelOfflineEarnings = offline.CreateChild("Panel");
    earnings.earningsText = offline.CreateChild("Text").AddComponent<eng::Text>();

    eng::GameObject& object = world_->CreateObject("TutorialManager");
    auto& manager = object.AddComponent<game::TutorialManager>();
    pointers_.clear();
    for (int i = 0; i < pointerCount; ++i) {
      eng::GameObject& pointer = world_->CreateObject("Pointer_" + std::to_string(i));
      pointers_.emplace_back(pointer);
      manager.pointers.emplace_back(pointer);
    }
    navigation_.clear();
    for (const char* name : {"PondButton", "ButtonMenu", "ButtonView"})
      navigation_.emplace_back(world_->CreateObject(name));
    manager.buttonPondMerge = navigation_[0];
    manager.buttonMenuMerge = navigation_[1];
    manager.buttonMergeMerge = navigation_[2];
    tapHint_ = world_->CreateObject("TutorialTap");
    tapHint_->SetActive(false);
    manager.tutorialTap = tapHint_;
    manager.screenScroll = scroll_;
    manager_ = manager;
  }
  Frames(1);
}

void TutorialTest::Reopen(int pointerCount) {
  world_->SendApplicationQuit();
  Open(pointerCount);
}

void TutorialTest::Frames(int n) {
  for (int i = 0; i < n; ++i) world_->Step(1.0f / 60);
}

void TutorialTest::Seconds(double seconds) {
  const double end = world_->time() + seconds - 1e-9;
  while (world_->time() < end) world_->Step(1.0f / 60);
}

int TutorialTest::ShownPointer() const {
  int shown = -1;
  for (std::size_t i = 0; i < pointers_.size(); ++i) {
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
