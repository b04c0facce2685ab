#pragma once
// Task components on small hand-made cards: a title, a bar with its progress text, an icon and a
// claim button with its reward label, and one shared reward source.

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/data/big_amount.hpp"
#include "game/tasks/base_task.hpp"
#include "tests/support/world_fixture.hpp"

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace game {
class CrystalsRewardTask;
}

namespace tasks_test {

struct Card {
  eng::GameObject* root = nullptr;
  eng::Text* title = nullptr;
  eng::GameObject* row = nullptr;
  eng::Slider* bar = nullptr;
  eng::Text* progress = nullptr;
  eng::Image* icon = nullptr;
  eng::Button* claim = nullptr;
  eng::Text* reward = nullptr;
};

class TaskTest : public testing_support::WorldTest {
 protected:
  TaskTest();

  // A card object under `parent` (a root when null); build inside a BuildScope so that the
  // component's fields are set before it wakes.
  Card MakeCard(const std::string& name, eng::GameObject* parent = nullptr);
  // The reward source, with this table; made once.
  game::CrystalsRewardTask& RewardSource(std::vector<std::string> table = {"10", "25", "50"});

  void OpenPond(int pond);
  eng::BigAmount Crystals();
  // Raises the crystals as a claim or a stand does, so the display reports the gain.
  void GainCrystals(const eng::BigAmount& amount);
  void GainCoins(const eng::BigAmount& amount);

  // Every completion banner sent.
  std::vector<std::string> banners;

 private:
  eng::GameObject* rewardObject_ = nullptr;
};

// A fresh record list of `count` records made by `make`.
template <class Task>
std::vector<game::BaseTaskRef> Records(int count, int pondId = 0) {
  std::vector<game::BaseTaskRef> out;
  for (int i = 0; i < count; ++i) {
    auto task = std::make_shared<Task>();
    task->pondId = pondId;
    out.push_back(task);
  }
  return out;
}

}  // namespace tasks_test
