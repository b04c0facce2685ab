#pragma once
// Keeps a popup that belongs to a moving panel in the middle of the screen,
// after the panel has been placed for the frame.

#include "engine/core/component.hpp"

namespace game {

class CentredOnScreen : public eng::Component {
  LK_COMPONENT(CentredOnScreen)

 protected:
  void OnEnable() override { Centre(); }
  void LateUpdate() override { Centre(); }

 private:
  void Centre();
};

}  // namespace game
