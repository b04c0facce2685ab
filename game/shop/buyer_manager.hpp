#pragma once
// Authored in the pond world beside the buyers; it has no behaviour.

#include "engine/core/component.hpp"

namespace game {

class BuyerManager : public eng::Component {
  LK_COMPONENT(BuyerManager)
};

}  // namespace game
