#pragma once
// A short pulse of a currency label: up to 1.2 times its size and back.

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace game {

class ScalingText : public eng::Component {
  LK_COMPONENT(ScalingText)
  LK_FIELDS(restScale_, targetScale_)

 public:
  void OnScale();

 protected:
  void Start() override;

 private:
  eng::Vec3 restScale_{1, 1, 1};    // recorded when it starts
  eng::Vec3 targetScale_{1, 1, 1};  // 1.2 x the rest scale
};

}  // namespace game
