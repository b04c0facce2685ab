#pragma once
// Sets the lake renovation tasks up again when it starts, so that the first activation of the
// object that carries it (the renovation element, when the task panel first shows it) refreshes
// the list.

#include "engine/core/component.hpp"

namespace game {

class TaskRenovationManager;

class InitializeRenovation : public eng::Component {
  LK_COMPONENT(InitializeRenovation)
  LK_FIELDS(taskRenovationManager)

 public:
  eng::Ref<TaskRenovationManager> taskRenovationManager;

 protected:
  void Start() override;
};

}  // namespace game
