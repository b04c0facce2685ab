#pragma once
// Removes its own object `destroyTime` seconds after it starts.

#include "engine/core/component.hpp"

namespace game {

class DestroyGO : public eng::Component {
  LK_COMPONENT(DestroyGO)
  LK_FIELDS(destroyTime)

 public:
  float destroyTime = 0;  // seconds

 protected:
  void Start() override;
};

}  // namespace game
