#pragma once
// Shows the first hidden task object of its list, for a button of the scene.

#include <vector>

#include "engine/core/component.hpp"

namespace eng {
class GameObject;
}

namespace game {

class ActivateInactiveObject : public eng::Component {
  LK_COMPONENT(ActivateInactiveObject)
  LK_FIELDS(objectsTasks)

 public:
  std::vector<eng::Ref<eng::GameObject>> objectsTasks;

  void ActivateFirstInactiveObject();
};

}  // namespace game
