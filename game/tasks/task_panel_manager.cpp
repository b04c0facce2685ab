/*
 * Compares the coin balance with the price at the first pond key that is not 1, and shows one of
 * two task panels accordingly.
 */
#include "game/tasks/task_panel_manager.hpp"

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"

namespace game {

TaskPanelManager::TaskPanelManager()
    : keys{::game::keys::PondOpen(1), ::game::keys::PondOpen(2), ::game::keys::PondOpen(3),
           ::game::keys::PondOpen(4), ::game::keys::PondOpen(5), ::game::keys::PondOpen(6)},
      price{eng::BigAmount::Parse("3"),
            eng::BigAmount::Parse("100000000"),
            eng::BigAmount::Parse("200000000000"),
            eng::BigAmount::Parse("3000000000000000"),
            eng::BigAmount::Parse("3000000000000000"),
            eng::BigAmount::Parse("500000000000000000"),
            eng::BigAmount::Parse("800000000000000000")} {}

const eng::BigAmount& TaskPanelManager::Threshold() const {
  const eng::SettingsStore& store = world().store();
  // With ponds 1 and 2 open the walk stops at 2 and picks 200000000000. There is one more price
  // than there are keys, so with all six open the index 6 is still in range.
  std::size_t i = 0;
  while (i < keys.size() && store.GetInt(keys[i], 0) == 1) ++i;
  return price[i];
}

void TaskPanelManager::Update() {
  BankData::ReadCoins(cauntCOIN);
  const bool lakeOpening = cauntCOIN >= Threshold();
  panelLakeOpeningTasks->SetActive(lakeOpening);
  panelCrystalCollectionTasks->SetActive(!lakeOpening);
}

}  // namespace game
