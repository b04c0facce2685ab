/*
 * Turns three JSON files into one TaskContent and builds task records from its recipes.
 * LoadTaskContent reads the lists first, compares the renovation tiers with the pond content, then
 * reads the reward table and the element pictures. It stores the result last, so a failed check
 * keeps a half-read TaskContent out of the world. The readers take the file name only for their
 * error messages, and the code after a failed check relies on Fail not returning. MakeTask later
 * chooses the class of a record from the kind that ReadRecipe has checked.
 */
#include "game/tasks/task_content.hpp"

#include <filesystem>
#include <set>

#include "engine/core/world.hpp"
#include "game/content/content_files.hpp"
#include "game/content/kept_content.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/tasks/coin_collection_task.hpp"
#include "game/tasks/crystal_collection_task.hpp"
#include "game/tasks/dish_names.hpp"
#include "game/tasks/lake_opening_task.hpp"
#include "game/tasks/lake_renovation_task.hpp"
#include "game/tasks/upgrade_task.hpp"

namespace game {
namespace {

// Array places count from 0, unlike the record numbers of ReadTaskLists, which count from 1: index
// 2 of "dishes" reads "dishes[2]" and is the third entry.
std::string Place(std::string_view field, std::size_t index) {
  return std::string(field) + "[" + std::to_string(index) + "]";
}

// An empty `artDir` skips only the file lookup; the name itself must still be there. Otherwise a
// sprite "lake" needs the file lake.svg directly in `artDir`.
void CheckSprite(const RecordReader& r, std::string_view field, const std::string& name,
                 std::string_view artDir) {
  if (name.empty()) r.Fail(field, "must name a sprite");
  if (artDir.empty()) return;
  const std::filesystem::path svg = std::filesystem::path(artDir) / (name + ".svg");
  if (!std::filesystem::exists(svg))
    r.Fail(field, "names sprite \"" + name + "\", no " + svg.string());
}

// Accepts digits alone: "250" and "007" pass, while "", "-5", "1.5" and "1e3" do not.
bool DecimalDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Which kind of record each list takes: the kind its manager hears reports for.
struct ListRule {
  const char* list;
  const char* kind;
  // A pointer to member, so that one loop in ReadTaskLists can fill all four vectors.
  std::vector<TaskRecipe> TaskContent::*field;
  // False makes `pondId` optional, not forbidden: ReadRecipe still checks the range of one that is
  // given.
  bool needsPond;
};
const ListRule kLists[] = {
    {"upgrades", "UpgradeTask", &TaskContent::upgrades, true},
    {"renovations", "LakeRenovationTask", &TaskContent::renovations, true},
    {"crystals", "CrystalCollectionTask", &TaskContent::crystals, false},
    {"coins", "CoinCollectionTask", &TaskContent::coins, false},
};

TaskRecipe ReadRecipe(const RecordReader& r, const ListRule& rule, std::string_view artDir) {
  TaskRecipe recipe;
  recipe.kind = r.Text("kind");
  if (recipe.kind != rule.kind)
    r.Fail("kind", "must be " + std::string(rule.kind) + " in the \"" + rule.list +
                       "\" list, is \"" + recipe.kind + "\"");
  // A collection task without a pond keeps `pondId` at 0, which lies outside the pond numbers and
  // so cannot be mistaken for one.
  if (rule.needsPond || r.Has("pondId")) {
    recipe.pondId = r.Int("pondId");
    if (recipe.pondId < 1 || recipe.pondId > kPondCount) r.Fail("pondId", "must lie in 1 .. 6");
  }
  // For the other kinds the field is not read, and `levelTarget` stays 0.
  if (recipe.kind == "LakeRenovationTask") {
    recipe.levelTarget = r.Int("levelTarget");
    if (recipe.levelTarget < 1) r.Fail("levelTarget", "must be at least 1");
  }
  recipe.taskIcon = r.Text("taskIcon");
  CheckSprite(r, "taskIcon", recipe.taskIcon, artDir);
  return recipe;
}

// The entry count must match the pond count exactly, because position is the only link between an
// entry and its pond: entry 0 belongs to pond 1.
std::vector<std::string> TextArray(const RecordReader& r, std::string_view field) {
  const eng::Json& array = r.Array(field);
  if (array.size() != static_cast<std::size_t>(kPondCount))
    r.Fail(field, "needs " + std::to_string(kPondCount) + " entries (one per pond), has " +
                      std::to_string(array.size()));
  std::vector<std::string> out;
  for (std::size_t i = 0; i < array.size(); ++i) {
    // The type test comes first, so the text is fetched only from an entry that is a string.
    if (!array[i].is_string() || array[i].get<std::string>().empty())
      r.Fail(Place(field, i), "must be a text");
    out.push_back(array[i].get<std::string>());
  }
  return out;
}

// The field name is fixed, so the lake and the dish sections must both call their pictures
// "areaSprites".
std::vector<std::string> Sprites(const RecordReader& r, std::string_view artDir) {
  std::vector<std::string> sprites = TextArray(r, "areaSprites");
  for (std::size_t i = 0; i < sprites.size(); ++i)
    CheckSprite(r, Place("areaSprites", i), sprites[i], artDir);
  return sprites;
}

// A renovation tier past a pond's highest level could never be reached.
void CheckTiers(const TaskContent& tasks, const PondContent& ponds, std::string_view file) {
  // Must run after ReadTaskLists, which has already confined each renovation `pondId` to the valid
  // range used for the lookup here.
  for (std::size_t i = 0; i < tasks.renovations.size(); ++i) {
    const TaskRecipe& recipe = tasks.renovations[i];
    const int highest = ponds.Inventory(recipe.pondId).highestPondLevel();
    // A target equal to the highest level passes: for a pond that ends at level 5, a target of 5
    // is accepted and 6 is refused.
    if (recipe.levelTarget > highest)
      throw ContentError(
          file, "renovations record " + std::to_string(i + 1) + ", field levelTarget",
          "pond " + std::to_string(recipe.pondId) + " reaches level " + std::to_string(highest) +
              " at most, the task asks for " + std::to_string(recipe.levelTarget));
  }
}

}  // namespace

BaseTaskRef MakeTask(const TaskRecipe& recipe) {
  BaseTaskRef task;
  if (recipe.kind == "UpgradeTask") {
    task = std::make_shared<UpgradeTask>();
  } else if (recipe.kind == "LakeRenovationTask") {
    // Held by its own type first, since `levelTarget` is set through the derived pointer before
    // the record is stored as a BaseTaskRef.
    auto renovation = std::make_shared<LakeRenovationTask>();
    renovation->levelTarget = recipe.levelTarget;
    task = renovation;
  } else if (recipe.kind == "CrystalCollectionTask") {
    task = std::make_shared<CrystalCollectionTask>();
  } else if (recipe.kind == "CoinCollectionTask") {
    task = std::make_shared<CoinCollectionTask>();
  } else if (recipe.kind == "LakeOpeningTask") {
    task = std::make_shared<LakeOpeningTask>();
  } else {
    // Any other kind yields a plain BaseTask instead of an error. Recipes from ReadTaskLists do
    // not get here, as each list admits a single kind that has its own branch above.
    task = std::make_shared<BaseTask>();
  }
  task->pondId = recipe.pondId;
  task->taskIcon = recipe.taskIcon;
  return task;
}

// Keeps the order of the recipes, which matters because the managers store their position as an
// index into the list.
std::vector<BaseTaskRef> MakeTasks(const std::vector<TaskRecipe>& recipes) {
  std::vector<BaseTaskRef> tasks;
  for (const TaskRecipe& recipe : recipes) tasks.push_back(MakeTask(recipe));
  return tasks;
}

void ReadTaskLists(const eng::Json& json, std::string_view file, std::string_view artDir,
                   TaskContent& content) {
  if (!json.is_object()) throw ContentError(file, "file", "must be a JSON object");
  for (const ListRule& rule : kLists) {
    const auto it = json.find(rule.list);
    if (it == json.end() || !it->is_array() || it->empty())
      throw ContentError(file, rule.list, "needs a list of at least one task");
    std::vector<TaskRecipe>& recipes = content.*(rule.field);
    // Reading into a used `content` replaces its lists instead of appending to them. Records go in
    // one by one, so after an error the list holds those read so far.
    recipes.clear();
    // Fresh for each list, so a pond may have both an upgrade and a renovation task.
    std::set<int> ponds;
    for (std::size_t i = 0; i < it->size(); ++i) {
      const RecordReader r(std::string(file),
                           std::string(rule.list) + " record " + std::to_string(i + 1), (*it)[i]);
      recipes.push_back(ReadRecipe(r, rule, artDir));
      // Upgrade tasks keep their progress per pond, so two of one pond would overwrite it.
      if (rule.field == &TaskContent::upgrades && !ponds.insert(recipes.back().pondId).second)
        r.Fail("pondId", "pond " + std::to_string(recipes.back().pondId) +
                             " has an upgrade task already (progress is stored per pond)");
    }
  }
}

RewardCrystalsTaskInfoRef ReadRewardCrystals(const eng::Json& json, std::string_view file) {
  const RecordReader r(std::string(file), "reward table", json);
  const eng::Json& entries = r.Array("_rewardTaskCrystals");
  // The table may be shorter than the number of ponds; only an empty one is refused.
  if (entries.empty()) r.Fail("_rewardTaskCrystals", "needs an entry for pond 1 at least");
  auto info = std::make_shared<RewardCrystalsTaskInfo>();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string place = Place("_rewardTaskCrystals", i);
    if (!entries[i].is_string()) r.Fail(place, "must be a crystal amount written as decimal text");
    const std::string text = entries[i].get<std::string>();
    if (!DecimalDigits(text)) r.Fail(place, "\"" + text + "\" is not a whole decimal number");
    // The amount stays text, so its size is not limited by a number type here.
    info->_rewardTaskCrystals.push_back(text);
  }
  return info;
}

void ReadTaskElements(const eng::Json& json, std::string_view file, std::string_view artDir,
                      TaskContent& content) {
  const RecordReader root(std::string(file), "file", json);
  const RecordReader lakes(std::string(file), "lakeOpening", root.Field("lakeOpening"));
  content.lakeOpening.areaSprites = Sprites(lakes, artDir);
  content.lakeOpening.areaNames = TextArray(lakes, "areaNames");

  const RecordReader dishes(std::string(file), "dishOpening", root.Field("dishOpening"));
  content.dishOpening.areaSprites = Sprites(dishes, artDir);
  const std::vector<std::string> names = TextArray(dishes, "dishes");
  content.dishOpening.areaNames.clear();
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The raw name is checked before it is turned into its shown form, so the file must use the
    // menu's own dish names. The element then receives the finished caption, "Unlock " plus the
    // shown name, whereas lake names are used as written.
    if (!IsDishName(names[i]))
      dishes.Fail(Place("dishes", i), "\"" + names[i] + "\" is not a dish of the menu");
    content.dishOpening.areaNames.push_back("Unlock " + DishShownName(names[i]));
  }
}

const TaskContent& LoadTaskContent(eng::World& world) {
  const std::filesystem::path dir = ContentDir(world);
  const std::string art = (dir / "art").string();
  TaskContent content;
  const std::string lists = (dir / kTaskListsFile).string();
  ReadTaskLists(ReadContentJson(world, kTaskListsFile), lists, art, content);
  // Needs the renovation list just read as well as the pond content, which is why it is not part
  // of ReadTaskLists.
  CheckTiers(content, PondContentOf(world), lists);
  content.rewardCrystalsTaskInfo = ReadRewardCrystals(ReadContentJson(world, kTaskRewardsFile),
                                                      (dir / kTaskRewardsFile).string());
  ReadTaskElements(ReadContentJson(world, kTaskElementsFile), (dir / kTaskElementsFile).string(),
                   art, content);
  // `content` is local and moved from here; the returned reference is the one KeepContent hands
  // back.
  return KeepContent(world, std::move(content));
}

const TaskContent& TaskContentOf(eng::World& world) {
  return KeptContentOr<TaskContent>(world, LoadTaskContent);
}

// Runs none of the reading checks, so the caller answers for pond numbers, kinds and list lengths.
void SetTaskContent(eng::World& world, TaskContent content) {
  KeepContent(world, std::move(content));
}

}  // namespace game
