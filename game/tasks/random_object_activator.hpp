#pragma once
// Shows three task objects of its list chosen at random when it starts, and hides the others.

#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
}

namespace game {

class RandomObjectActivator : public eng::Component {
  LK_COMPONENT(RandomObjectActivator)
  LK_FIELDS(objects)

 public:
  static constexpr int activeCount = 3;

  std::vector<eng::Ref<eng::GameObject>> objects;

 protected:
  void Start() override;
};

}  // namespace game
