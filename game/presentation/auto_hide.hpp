#pragma once
// Hides its object a while after it was shown (a banner that needs no tap).

#include "engine/core/component.hpp"

namespace game {

class AutoHide : public eng::Component {
  LK_COMPONENT(AutoHide)
  LK_FIELDS(seconds)

 public:
  float seconds = 2;

 protected:
  void OnEnable() override;
};

}  // namespace game
