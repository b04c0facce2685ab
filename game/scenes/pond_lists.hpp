#pragma once
// The pond scene's two lists, each a popup opened from the bottom bar: pond
// renovation and fish renovation, with their managers and notification dots.

#include <vector>

#include "engine/core/object.hpp"

namespace eng {
class GameObject;
}

namespace game {

struct PondLists {
  eng::GameObject& renovationHolder;  // carries the list manager; woken by the pond manager
  eng::GameObject& renovationPopup;
  eng::GameObject& fishPopup;
};

// `ponds` are the six pond objects in id order; the dots go on the two bar
// buttons.
PondLists BuildPondLists(eng::GameObject& canvas,
                         const std::vector<eng::Ref<eng::GameObject>>& ponds,
                         eng::GameObject& renovationButton, eng::GameObject& fishButton);

}  // namespace game
