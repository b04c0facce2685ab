#pragma once
// Finds an object of the scene as the tutorial's tables name it (and as the automation runner
// does): "#Tag/child/path", a path of names from a root, a name, or a name and a path below it
// ("PondRenovation_1/PundPurchaseButton"). Inactive objects are found too, except by tag.

#include <string_view>

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace game {

eng::GameObject* FindNamed(const eng::World& world, std::string_view spec);

}  // namespace game
