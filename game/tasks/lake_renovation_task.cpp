/*
 * Ties a renovation record to the stored level of its pond. Set-up copies that level into the
 * progress and reports replace it, while the description reads the store afresh on each call.
 */
#include "game/tasks/lake_renovation_task.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"

namespace game {
namespace {
// A task record is no component with a world of its own, so it reads through the current world. A
// pond without a stored level counts as level 0.
int PondLevelOf(int pondId) {
  return eng::World::Current().store().GetInt(keys::PondLevel(pondId), 0);
}
}  // namespace

// `pondId` and `levelTarget` must be set before this call, since the name, the progress and the
// target come from them.
void LakeRenovationTask::InitializeTask(int /*taskNumber*/) {
  taskName = fmt::format("Renovate Lake {0} to Tier {1}", pondId, levelTarget);
  setCurrentProgress(PondLevelOf(pondId));
  setTargetProgress(levelTarget);
  minValue = 1;
}

std::string LakeRenovationTask::GetTaskDescription() const {
  switch (PondLevelOf(pondId)) {
    case 0:
      return fmt::format("Automate Lake {0}", pondId);
    case 1:
      return fmt::format("Renovate Lake {0} to Tier 1", pondId);
    case 2:
      return fmt::format("Renovate Lake {0} to Tier 2", pondId);
    default:
      return "";
  }
}

bool LakeRenovationTask::UpdateProgress(const eng::BigAmount& value, bool updateActivation) {
  if (!updateActivation) return false;
  // Replaces the progress instead of adding to it: with a target of 2, a report of 1 returns false
  // and a report of 2 returns true.
  setCurrentProgress(value);
  return value >= TargetProgress();
}

}  // namespace game
