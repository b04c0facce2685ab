#pragma once
// Authored in the pond world beside the assistants; it has no behaviour.

#include "engine/core/component.hpp"

namespace game {

class AssistantManager : public eng::Component {
  LK_COMPONENT(AssistantManager)
};

}  // namespace game
