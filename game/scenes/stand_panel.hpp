#pragma once
// The stand panel template ("Prefabs/InventoryPanel"): the purchase part with
// the pond's buy popup, and the working part with level, income, production
// timer, collect button, bonus slider and stars, and the hold-to-repeat upgrade
// button. Each pond makes one from it.

#include <string_view>

#include "game/common/stored_keys.hpp"

namespace eng {
class World;
}

namespace game {

inline constexpr std::string_view kStandPanelTemplate = "Prefabs/InventoryPanel";
// The panel is named after its template, and the stand's stored keys start with that name.
static_assert(kStandPanelTemplate.ends_with(keys::kStandPanelName));

void RegisterStandPanelTemplate(eng::World& world);
// The rising text of a pond's renovation ("Prefabs/FloatingText").
void RegisterFloatingTextTemplate(eng::World& world);

}  // namespace game
