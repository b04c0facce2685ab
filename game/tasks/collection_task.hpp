#pragma once
// What the coin and the crystal collection elements share: a cycle that counts the gains the
// currency display reports while the element shows, completes at its required amount, offers a
// reward on the continue button and starts the next cycle at once. Claiming the reward hides the
// element, which the task panel then replaces.
//
// A cycle is set up when the element starts and when it comes back after its own claim; hidden
// and shown again otherwise (its panel switched away and back, another card claimed), it goes on
// where it was. A second completion before the claim refreshes the same waiting reward; it is
// never added up.

#include <string>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"

namespace eng {
class Button;
class Slider;
class Text;
}  // namespace eng

namespace game {

class ConditionComponent;
class CrystalsRewardTask;

class CollectionTask : public eng::Component {
 public:
  eng::Ref<eng::Slider> areaSlider;
  eng::Ref<eng::Text> progressText;
  eng::Ref<eng::Button> continueButton;
  eng::Ref<eng::Text> buttonRewardText;
  eng::Ref<CrystalsRewardTask> crystalsRewardTask;
  eng::Ref<ConditionComponent> conditionComponent;

  // The continue button: pays the waiting reward and hides the element.
  void ContinueTasks();

  const eng::BigAmount& CurrentAmount() const { return currentProgress; }
  const eng::BigAmount& RequiredAmount() const { return requiredAmount; }
  const eng::BigAmount& Reward() const { return reward; }
  bool IsContinuing() const { return isContinuing; }

 protected:
  void OnEnable() override;
  void Start() override;

  // The gain of one report: counted while the element shows and its cycle runs.
  void UpdateProgressCoinCollection(eng::BigAmount gained);

  // The amount this cycle asks for.
  virtual eng::BigAmount CycleTarget() = 0;
  // Runs when the target is reached, before the completion.
  virtual void OnTargetReached() {}
  virtual void Subscribe() = 0;
  // The completion banner's text.
  virtual std::string BannerText() const = 0;

  eng::BigAmount currentProgress;
  eng::BigAmount requiredAmount;
  eng::BigAmount reward;
  bool isCollectionCompleted = false;
  bool isContinuing = false;

 private:
  bool claimed_ = false;  // hidden by its own claim: it comes back with a new cycle
  void SetUpCycle();
  void CompleteTask();
  void ShowProgress();
};

}  // namespace game
