#pragma once
// A world with a plain merge board: world-space board slots and track slots with colliders,
// the controller, the box countdown, and a pointer driven through the engine's input.
// The world shares its store and clock, so a test can restart on the same save.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "game/economy/item_type.hpp"
#include "tests/support/kept_save_fixture.hpp"

namespace game {
class BoxMergeController;
class GameController;
class Slot;
class TimerBox;
}  // namespace game

namespace merge_test {

class MergeBoardTest : public testing_support::KeptSaveTest {
 protected:
  ~MergeBoardTest() override { EndWorld(); }  // before the pointers below go

  // Builds the board (and, with `withBox`, the countdown and the box) and runs one frame.
  void Build(bool withBox = false);
  // Quits and ends the world (its quit hooks save what they save); the store and clock stay.
  void Close();
  // Close, then a new world on the same store and clock, built again.
  void Restart(bool withBox = false);

  game::GameController& controller() const { return *controller_; }
  game::Slot& slot(int n) const;
  game::Slot& track(game::ItemType type) const;
  game::TimerBox& timerBox() const { return *timerBox_; }
  game::BoxMergeController& boxController() const { return *boxController_; }
  eng::GameObject& boxOpen() const { return *boxOpen_; }
  eng::GameObject& boxInactive() const { return *boxInactive_; }
  eng::GameObject& boxClosed() const { return *boxClosed_; }

  // Stores an item on slot n in the saved form (before Build).
  void StoreItem(int n, game::ItemType type, int level);
  // "Table 3", "Empty": what a slot holds.
  std::string Holds(int n) const;

  // Frames and game time with the wall clock moving along.
  void Frames(int n, float dt = 1.0f / 60.0f);
  void Seconds(double seconds, float dt = 1.0f / 60.0f);
  // Presses on `from`, moves to `to` over a few frames and releases there.
  void Drag(const game::Slot& from, const game::Slot& to);
  void DragToNowhere(const game::Slot& from);

 private:
  void PressAt(eng::Vec3 worldPoint);
  void MoveTo(eng::Vec3 worldPoint);
  void ReleaseAt(eng::Vec3 worldPoint);
  eng::Vec2 ScreenPoint(eng::Vec3 worldPoint);

  game::GameController* controller_ = nullptr;
  std::vector<game::Slot*> slots_;
  std::vector<game::Slot*> tracks_;
  game::TimerBox* timerBox_ = nullptr;
  game::BoxMergeController* boxController_ = nullptr;
  eng::GameObject* boxOpen_ = nullptr;
  eng::GameObject* boxInactive_ = nullptr;
  eng::GameObject* boxClosed_ = nullptr;
};

}  // namespace merge_test
