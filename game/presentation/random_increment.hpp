#pragma once
// A test component: every second it adds a random whole number from 5 to 44 to `value` and logs
// the new value.

#include "engine/core/component.hpp"
#include "engine/flow/routine.hpp"

namespace game {

class RandomIncrement : public eng::Component {
  LK_COMPONENT(RandomIncrement)
  LK_FIELDS(value)

 public:
  float value = 5;

 protected:
  void Start() override;

 private:
  eng::Routine IncrementEverySecond();
};

}  // namespace game
