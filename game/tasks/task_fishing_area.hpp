#pragma once
// The lake opening element: "unlock the next lake", completed by buying the first closed pond.

#include "game/tasks/next_pond_task.hpp"

namespace game {

class TaskFishingArea : public NextPondTask {
  LK_COMPONENT(TaskFishingArea)
  LK_FIELDS(nameText, areaImage, areaSlider, continueButton, buttonRewardText, crystalsRewardTask,
            conditionComponent, areaSprites, areaNames, reward, taskIndex, isContinuing)

 protected:
  // "Unlock Lake " + the pond, only while the element shows.
  void Announce() override;
};

}  // namespace game
