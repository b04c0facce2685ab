#pragma once
// Spins its object about its own axes, 100 x `speedRotation` degrees a second.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class RotatorObject : public eng::Component {
  LK_COMPONENT(RotatorObject)
  LK_FIELDS(speedRotation)

 public:
  eng::Vec3 speedRotation{};

 protected:
  void Update() override;
};

}  // namespace game
