/*
 * Turns crystal gains from the global event into collection progress and sets each cycle's target
 * from a stored cycle number.
 */
#include "game/tasks/task_crystals_collection.hpp"

#include "engine/core/world.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/tasks/crystal_collection_task.hpp"

namespace game {

void TaskCrystalsCollection::Subscribe() {
  GlobalEventManager::OnCrystalsCollectionTask().AddListener(
      *this, [this](eng::BigAmount gained) { UpdateProgressCoinCollection(gained); });
}

eng::BigAmount TaskCrystalsCollection::CycleTarget() {
  const eng::SettingsStore& store = world().store();
  // Without a stored number the first cycle counts as 1; a stored 3 asks for 3 x 30 = 90 crystals.
  taskNumber = store.HasKey(COUNT_KEY) ? store.GetInt(COUNT_KEY) : 1;
  return eng::BigAmount(taskNumber) * CrystalCollectionTask::kCrystalsPerStep;
}

void TaskCrystalsCollection::IncrementCount() {
  ++taskNumber;
  eng::SettingsStore& store = world().store();
  store.SetInt(COUNT_KEY, taskNumber);
  store.Save();
}

}  // namespace game
