#pragma once
// What the lake opening and the dish opening elements share: the element waits for the first
// pond, in pond order, that is still closed, and completes when that pond is bought. The reward
// then waits on the continue button while the element already names the next closed pond;
// claiming it hides the element. With no closed pond left within its pictures the element is no
// longer valid and hides itself.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace game {

class ConditionComponent;
class CrystalsRewardTask;

class NextPondTask : public eng::Component {
 public:
  eng::Ref<eng::Text> nameText;
  eng::Ref<eng::Image> areaImage;
  eng::Ref<eng::Slider> areaSlider;
  eng::Ref<eng::Button> continueButton;
  eng::Ref<eng::Text> buttonRewardText;
  eng::Ref<CrystalsRewardTask> crystalsRewardTask;
  eng::Ref<ConditionComponent> conditionComponent;
  std::vector<std::string> areaSprites;  // one per pond, in pond order
  std::vector<std::string> areaNames;    // one per pond

  // The completion check: pond `pondId` was bought.
  void CompleteTask(int pondId);
  // The continue button: pays the waiting reward and hides the element.
  void ContinueTasks();

  int TaskIndex() const { return taskIndex; }
  const eng::BigAmount& Reward() const { return reward; }

 protected:
  void OnEnable() override;
  void Start() override;

  // Whether the element has anything to offer besides a closed pond.
  virtual bool Available() const { return true; }
  // Sends the completion banner (the element decides whether it must be showing).
  virtual void Announce() = 0;

  eng::BigAmount reward;
  int taskIndex = 0;  // the pond this element waits for
  bool isContinuing = false;

 private:
  void SetUp();
  void Invalidate();
};

}  // namespace game
