#pragma once
// The crystal reward of a task by the highest-numbered open pond: entry i applies when pond i + 1
// is the highest open pond of the table. Decimal texts, checked when the content is read.

#include <memory>
#include <string>
#include <vector>

namespace game {

struct RewardCrystalsTaskInfo {
  std::vector<std::string> _rewardTaskCrystals;

  const std::vector<std::string>& rewardTaskCrystals() const { return _rewardTaskCrystals; }
};

using RewardCrystalsTaskInfoRef = std::shared_ptr<const RewardCrystalsTaskInfo>;

std::string FieldTextOf(const RewardCrystalsTaskInfoRef& info);

}  // namespace game
