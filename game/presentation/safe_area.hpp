#pragma once
// Fits its object's rectangle into the screen's safe area (the part no notch or rounded corner
// covers), once, when created.

#include "engine/core/component.hpp"

namespace game {

class SafeArea : public eng::Component {
  LK_COMPONENT(SafeArea)

 protected:
  void Awake() override;
};

}  // namespace game
