#pragma once
// A kitchen part of the scene with no behaviour of its own.

#include "engine/core/component.hpp"

namespace game {

class FoodworkController : public eng::Component {
  LK_COMPONENT(FoodworkController)
};

}  // namespace game
