/*
 * Picks the objects to show by shuffling list positions; a list that is too short logs an error
 * and leaves the objects as they were.
 */
#include "game/tasks/random_object_activator.hpp"

#include <numeric>

#include "engine/core/world.hpp"
#include "game/tasks/shuffle.hpp"

namespace game {

void RandomObjectActivator::Start() {
  if (static_cast<int>(objects.size()) < activeCount) {
    world().log().Error("В списке объектов недостаточно для активации трех!");
    return;
  }
  for (const eng::Ref<eng::GameObject>& object : objects) object->SetActive(false);
  // Shuffling positions leaves the order of `objects` untouched and makes the picks distinct
  // positions.
  std::vector<std::size_t> positions(objects.size());
  std::iota(positions.begin(), positions.end(), std::size_t{0});
  ShuffleInPlace(positions, world().random());
  for (int i = 0; i < activeCount; ++i)
    objects[positions[static_cast<std::size_t>(i)]]->SetActive(true);
}

}  // namespace game
