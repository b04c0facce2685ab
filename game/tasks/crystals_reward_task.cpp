/*
 * Works out the crystal reward and pays it. UpdateCrystalCount derives the amount from the table
 * and the stored pond keys; RefreshReward runs it and hands the caller a copy. PayRewardAndHide
 * pays the copy it is given, so a pond bought while a reward waits does not change that reward
 * unless the caller refreshes it.
 */
#include "game/tasks/crystals_reward_task.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"

namespace game {

std::string FieldTextOf(const RewardCrystalsTaskInfoRef& info) {
  return info ? eng::FieldText(info->rewardTaskCrystals()) : std::string();
}

void CrystalsRewardTask::Start() {
  MetagameEventManager::OnPurchaseFishingArea().AddListener(
      this, &CrystalsRewardTask::UpdateCrystalCount);
  // Counts the ponds that are already open; the listener alone would leave the default in place
  // until the next purchase.
  UpdateCrystalCount(0);
}

void CrystalsRewardTask::UpdateCrystalCount(int /*value*/) {
  // Reset first, because the loop below writes only for open ponds. Without a table this value
  // stays.
  CauntCrystals = kRewardWithoutPond;
  if (!rewardCrystalsTaskInfo) return;
  const eng::SettingsStore& store = world().store();
  const std::vector<std::string>& table = rewardCrystalsTaskInfo->rewardTaskCrystals();
  // Gaps are allowed: the highest open pond of the table wins.
  for (std::size_t i = 0; i < table.size(); ++i) {
    // Entry i belongs to pond i + 1. With ponds 1 and 3 open, entry 0 is taken and then replaced
    // by entry 2; entries of closed ponds are not parsed.
    if (store.GetInt(keys::PondOpen(static_cast<int>(i) + 1), 0) == 1)
      CauntCrystals = eng::BigAmount::Parse(table[i]);
  }
}

eng::BigAmount RefreshReward(const eng::Ref<CrystalsRewardTask>& source,
                             const eng::Ref<eng::Text>& rewardLabel) {
  source->UpdateCrystalCount(0);
  eng::BigAmount reward = source->GetCrystalCount();
  if (rewardLabel) rewardLabel->setText(reward.ToString());
  return reward;
}

void PayReward(const eng::BigAmount& reward) {
  BankData::SetCrystals(BankData::GetCrystals() + reward);
  GlobalEventManager::SendCrystalsUpdated();
}

void PayRewardAndHide(const eng::BigAmount& reward, bool& isContinuing, eng::GameObject& element,
                      eng::GameObject& continueButton) {
  if (isContinuing) return;
  // Raised around the payment because PayReward announces the new crystals, and a press arriving
  // from inside that announcement must not pay twice.
  isContinuing = true;
  PayReward(reward);
  isContinuing = false;
  element.SetActive(false);
  continueButton.SetActive(false);
}

}  // namespace game
