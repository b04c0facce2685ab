/*
 * Turns a task kind into its name as text; a value that matches no enumerator, such as one cast
 * from an int, yields "?".
 */
#include "game/tasks/task_type.hpp"

namespace game {

std::string_view EnumName(TaskType type) {
  switch (type) {
    case TaskType::CoinCollection:
      return "CoinCollection";
    case TaskType::CrystalCollection:
      return "CrystalCollection";
    case TaskType::Upgrade:
      return "Upgrade";
    case TaskType::OpeningLake:
      return "OpeningLake";
    case TaskType::RenovationLake:
      return "RenovationLake";
  }
  return "?";
}

}  // namespace game
