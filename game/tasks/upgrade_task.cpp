/*
 * Sets a goal above a stand's stored upgrade counter and reports it reached once an announced
 * counter is at least that high.
 */
#include "game/tasks/upgrade_task.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"

namespace game {

// A stored counter of 0 counts as level 1: a draw of 20 then gives a target of 21, with progress 1
// and minValue 0.
void UpgradeTask::InitializeTask(int /*taskNumber*/) {
  eng::World& world = eng::World::Current();
  const int counter = world.store().GetInt(keys::StandCounter(pondId), 0);
  const int level = counter == 0 ? 1 : counter;
  taskName = "Upgrade";
  // Added as amounts: a counter stored near the top of an int must not overflow.
  requiredAmount = eng::BigAmount(level) +
                   eng::BigAmount(world.random().Range(kFewestUpgrades, kMostUpgrades + 1));
  setCurrentProgress(level);
  setTargetProgress(requiredAmount);
  minValue = counter;
}

std::string UpgradeTask::GetTaskDescription() const {
  return fmt::format("Make {0} upgrades", requiredAmount);
}

bool UpgradeTask::UpdateProgress(const eng::BigAmount& value, bool updateActivation) {
  if (!updateActivation) return false;
  // The value replaces the progress and is not added to it, since it is already the stand's whole
  // counter.
  setCurrentProgress(value);
  return value >= TargetProgress();
}

}  // namespace game
