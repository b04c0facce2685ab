#pragma once
// Switches the task panel every frame by the coin balance: the lake-opening tasks while the
// player can afford the next pond (the first pond, in key order, that is not open), the
// crystal-collection tasks otherwise.

#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"

namespace eng {
class GameObject;
}

namespace game {

class TaskPanelManager : public eng::Component {
  LK_COMPONENT(TaskPanelManager)
  LK_FIELDS(panelLakeOpeningTasks, panelCrystalCollectionTasks, cauntCOIN, keys, price)

 public:
  eng::Ref<eng::GameObject> panelLakeOpeningTasks;
  eng::Ref<eng::GameObject> panelCrystalCollectionTasks;

  TaskPanelManager();

  // The coin balance the panel must reach while these ponds are open.
  const eng::BigAmount& Threshold() const;
  const eng::BigAmount& CauntCOIN() const { return cauntCOIN; }

 protected:
  void Update() override;

 private:
  eng::BigAmount cauntCOIN;
  std::array<std::string, 6> keys;  // the ponds' keys, in pond order
  std::array<eng::BigAmount, 7> price;
};

}  // namespace game
