#pragma once
// The kinds of progress report a task accepts.

#include <string_view>

namespace game {

enum class TaskType {
  CoinCollection = 0,
  CrystalCollection = 1,
  Upgrade = 2,
  OpeningLake = 3,
  RenovationLake = 4
};

std::string_view EnumName(TaskType type);

}  // namespace game
