#pragma once
// The crystal reward every task pays, shared by the task elements and managers: the table's
// entry of the highest-numbered open pond, 5 while no pond of the table is open. It is
// recomputed when a pond is bought and whenever an element refreshes its reward.

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
#include "game/tasks/reward_crystals_task_info.hpp"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {

class CrystalsRewardTask : public eng::Component {
  LK_COMPONENT(CrystalsRewardTask)
  LK_FIELDS(rewardCrystalsTaskInfo, CauntCrystals)

 public:
  static constexpr int kRewardWithoutPond = 5;

  RewardCrystalsTaskInfoRef rewardCrystalsTaskInfo;

  // Recomputes the reward; `value` (the bought pond) is not used. An entry that is not a
  // decimal integer throws.
  void UpdateCrystalCount(int value);
  const eng::BigAmount& GetCrystalCount() const { return CauntCrystals; }

 protected:
  void Start() override;

 private:
  eng::BigAmount CauntCrystals = kRewardWithoutPond;
};

// What every task element and manager does to refresh its reward: the source recomputes it, the
// element keeps a copy and shows it on its reward label in plain digits.
eng::BigAmount RefreshReward(const eng::Ref<CrystalsRewardTask>& source,
                             const eng::Ref<eng::Text>& rewardLabel);
// A claimed reward: crystals + reward, written, then announced.
void PayReward(const eng::BigAmount& reward);
// A task element's continue button: pays the waiting reward (a press while it pays does
// nothing), then hides the element and the button.
void PayRewardAndHide(const eng::BigAmount& reward, bool& isContinuing, eng::GameObject& element,
                      eng::GameObject& continueButton);

}  // namespace game
