/*
 * Gives the task tests a small world to act in: a currency bar, cards with the widgets a task
 * manager fills, one shared reward source, and shortcuts to the bank and the store. The
 * constructor sets up the listener and the bar before a test body runs, so banner texts gather in
 * banners from the start. A gain changes the bank and then sends an event.
 */
#include "tests/game/tasks/task_fixture.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/bank_ui.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/tasks/crystals_reward_task.hpp"

namespace tasks_test {

TaskTest::TaskTest() {
  game::MetagameEventManager::OnMovePanelTask().AddListener(
      [this](std::string text) { banners.push_back(std::move(text)); });
  // The currency display that turns every rise into a collection report.
  eng::World::BuildScope scope(world());
  eng::GameObject& bar = world().CreateObject("TopBar");
  game::BankUI& bank = bar.AddComponent<game::BankUI>();
  bank.coinsText = &bar.CreateChild("Coins").AddComponent<eng::Text>();
  bank.crystalsText = &bar.CreateChild("Crystals").AddComponent<eng::Text>();
}

// Without a parent the card becomes an object of its own in the world. The bar sits inside the row
// and the progress text inside the bar, so both belong to the part a manager may hide as one.
Card TaskTest::MakeCard(const std::string& name, eng::GameObject* parent) {
  eng::GameObject& root = parent ? parent->CreateChild(name) : world().CreateObject(name);
  eng::EnsureRectTransform(root);
  Card card;
  card.root = &root;
  card.title = &root.CreateChild("Title").AddComponent<eng::Text>();
  card.row = &root.CreateChild("Progress");
  card.bar = &card.row->CreateChild("ProgressSlider").AddComponent<eng::Slider>();
  card.progress = &card.bar->gameObject().CreateChild("ProgressText").AddComponent<eng::Text>();
  card.icon = &card.row->CreateChild("TaskImage").AddComponent<eng::Image>();
  card.claim = &root.CreateChild("ContinueButton").AddComponent<eng::Button>();
  card.reward = &card.claim->gameObject().CreateChild("RewardText").AddComponent<eng::Text>();
  card.claim->gameObject().SetActive(false);  // as the scene builds it: shown by a completion
  return card;
}

// The source is built on the first call and shared afterwards, so a table passed to a later call
// has no effect.
game::CrystalsRewardTask& TaskTest::RewardSource(std::vector<std::string> table) {
  if (!rewardObject_) {
    rewardObject_ = &world().CreateObject("Rewards");
    auto info = std::make_shared<game::RewardCrystalsTaskInfo>();
    info->_rewardTaskCrystals = std::move(table);
    rewardObject_->AddComponent<game::CrystalsRewardTask>().rewardCrystalsTaskInfo = info;
  }
  return *rewardObject_->GetComponent<game::CrystalsRewardTask>();
}

void TaskTest::OpenPond(int pond) {
  world().store().SetInt(game::keys::PondOpen(pond), 1);
}

eng::BigAmount TaskTest::Crystals() {
  return game::BankData::GetCrystals();
}

// The balance is set before the event goes out, so listeners that read the bank already find the
// new amount.
void TaskTest::GainCrystals(const eng::BigAmount& amount) {
  game::BankData::SetCrystals(game::BankData::GetCrystals() + amount);
  game::GlobalEventManager::SendCrystalsUpdated();
}

void TaskTest::GainCoins(const eng::BigAmount& amount) {
  game::BankData::SetCoins(game::BankData::GetCoins() + amount);
  game::GlobalEventManager::SendCoinsUpdated();
}

}  // namespace tasks_test
