#pragma once
// The dish opening element: the next closed pond brings the menu its dish. It has nothing to
// offer while the restaurant has no level, and then hides itself whatever the ponds.

#include "game/tasks/next_pond_task.hpp"

namespace game {

class TaskFoodOpening : public NextPondTask {
  LK_COMPONENT(TaskFoodOpening)
  LK_FIELDS(nameText, areaImage, areaSlider, continueButton, buttonRewardText, crystalsRewardTask,
            conditionComponent, areaSprites, areaNames, reward, taskIndex, isContinuing)

 protected:
  bool Available() const override;
  // "Food", whether or not the element shows.
  void Announce() override;
};

}  // namespace game
