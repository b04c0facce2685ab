#pragma once
// The stand panel template ("Prefabs/InventoryPanel"): the purchase part with
// the pond's buy popup, and the working part with level, income, production
// timer, collect button, bonus slider and stars, and the hold-to-repeat upgrade
// button. Each pond makes one from it.

namespace eng {
class World;
}

namespace game {

void RegisterStandPanelTemplate(eng::World& world);
// The rising text of a pond's renovation ("Prefabs/FloatingText").
void RegisterFloatingTextTemplate(eng::World& world);

}  // namespace game
