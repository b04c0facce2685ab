#pragma once
// Authored in the pond world beside the players; it has no behaviour.

#include "engine/core/component.hpp"

namespace game {

class PlayerManager : public eng::Component {
  LK_COMPONENT(PlayerManager)
};

}  // namespace game
