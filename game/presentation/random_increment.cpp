/*
 * Start launches an endless coroutine that waits before it adds, so `value` keeps its initial
 * number for the first second.
 */
#include "game/presentation/random_increment.hpp"

#include <fmt/format.h>

#include "engine/core/world.hpp"

namespace game {

void RandomIncrement::Start() {
  StartRoutine(IncrementEverySecond());
}

eng::Routine RandomIncrement::IncrementEverySecond() {
  while (true) {
    co_await eng::Wait(1);
    value += static_cast<float>(world().random().Range(5, 45));
    world().log().Info(fmt::format("New Value: {0}", value));
  }
}

}  // namespace game
