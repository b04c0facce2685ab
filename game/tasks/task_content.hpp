#pragma once
// The authored task content, read from content/tasks/*.json and checked when the game starts:
// the task lists of the managers, the crystal reward table, and the pictures and names of the
// pond-opening elements. A scene makes fresh task records from the lists, since the managers
// change their records' progress while they run.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.hpp"
#include "game/tasks/base_task.hpp"
#include "game/tasks/reward_crystals_task_info.hpp"

namespace eng {
class World;
}

namespace game {

inline constexpr const char* kTaskListsFile = "tasks/task_lists.json";
inline constexpr const char* kTaskRewardsFile = "tasks/reward_crystals.json";
inline constexpr const char* kTaskElementsFile = "tasks/task_elements.json";

// One authored task record: its kind ("UpgradeTask", "LakeRenovationTask", ...), pond, tier
// and icon.
struct TaskRecipe {
  std::string kind;
  int pondId = 0;
  int levelTarget = 0;  // renovation tasks only
  std::string taskIcon;
};

// The pictures and names of an element that waits for the next closed pond.
struct PondElementContent {
  std::vector<std::string> areaSprites;  // one per pond
  std::vector<std::string> areaNames;
};

struct TaskContent {
  std::vector<TaskRecipe> upgrades;     // TaskManagerUpgrades
  std::vector<TaskRecipe> renovations;  // TaskRenovationManager
  std::vector<TaskRecipe> crystals;     // TaskManagerCrystals
  std::vector<TaskRecipe> coins;        // TaskManagerCollect
  RewardCrystalsTaskInfoRef rewardCrystalsTaskInfo;
  PondElementContent lakeOpening;  // TaskFishingArea
  PondElementContent dishOpening;  // TaskFoodOpening
  bool loaded = false;
};

// A fresh record of the recipe's kind.
BaseTaskRef MakeTask(const TaskRecipe& recipe);
std::vector<BaseTaskRef> MakeTasks(const std::vector<TaskRecipe>& recipes);

// Reads and checks the three files of the world's content folder and keeps the result in the
// world; throws ContentError naming the file, the record and the field.
const TaskContent& LoadTaskContent(eng::World& world);
const TaskContent& TaskContentOf(eng::World& world);
void SetTaskContent(eng::World& world, TaskContent content);

// The checks themselves, on parsed JSON; `artDir`, when not empty, is where every named sprite
// must exist as an SVG. Each fills its part of `content`.
void ReadTaskLists(const eng::Json& json, std::string_view file, std::string_view artDir,
                   TaskContent& content);
RewardCrystalsTaskInfoRef ReadRewardCrystals(const eng::Json& json, std::string_view file);
void ReadTaskElements(const eng::Json& json, std::string_view file, std::string_view artDir,
                      TaskContent& content);

}  // namespace game
