#pragma once
// Writes the first-run defaults when created; asks for 60 frames a second when it starts.

#include "engine/core/component.hpp"

namespace game {

class GamePrefs : public eng::Component {
  LK_COMPONENT(GamePrefs)

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
