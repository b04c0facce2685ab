#pragma once
// Puts the children of `parentTransform` in a random order, when it starts and on request.

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
}

namespace game {

class RandomSort : public eng::Component {
  LK_COMPONENT(RandomSort)
  LK_FIELDS(parentTransform)

 public:
  eng::Ref<eng::GameObject> parentTransform;

  void ShuffleChildren();

 protected:
  void Start() override { ShuffleChildren(); }
};

}  // namespace game
