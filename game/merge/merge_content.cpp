/*
 * Turns the three JSON files of the merge board into one checked MergeContent and keeps it per
 * world. Families are read first, because the restaurant's highest level is limited by how many
 * levels a family has. Each reader wraps its JSON in a RecordReader, so that a broken rule is
 * reported with file, record and field. LoadMergeContent runs the readers on first use and
 * afterwards hands out the stored result.
 */
#include "game/merge/merge_content.hpp"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/world.hpp"
#include "game/content/content_files.hpp"

namespace game {
namespace {

constexpr const char* kFamiliesFile = "merge/item_families.json";
constexpr const char* kBoardFile = "merge/board.json";
constexpr const char* kRestaurantFile = "merge/restaurant_level.json";

std::string FilePath(const eng::World& world, const char* relative) {
  return (ContentDir(world) / relative).string();
}

// Finds the type by comparing the text with each EnumName, so spelling and case must match
// exactly: "table" is refused where "Table" passes. No value is returned after Fail, which has to
// leave by throwing.
ItemType ReadItemType(const RecordReader& record) {
  const std::string name = record.Text("itemType");
  for (int i = 0; i < kItemTypeCount; ++i) {
    const ItemType type = static_cast<ItemType>(i);
    if (EnumName(type) == name) return type;
  }
  record.Fail("itemType", "\"" + name + "\" is not an item family");
}

GameResources ReadFamily(const eng::World& world, const RecordReader& record, int position) {
  GameResources family;
  family.itemType = ReadItemType(record);
  family.currentItemIndex = record.Int("currentItemIndex");
  // The family list is indexed by position, so the third record must carry index 2. Reordering
  // records without renumbering them stops the load here.
  if (family.currentItemIndex != position) {
    record.Fail("currentItemIndex", "must be the record's own position " +
                                        std::to_string(position) + ", is " +
                                        std::to_string(family.currentItemIndex));
  }
  const double scroll = record.Number("scrollPosition");
  if (scroll < 0 || scroll > 1) record.Fail("scrollPosition", "must lie in 0..1");
  family.scrollPosition = static_cast<float>(scroll);
  const eng::Json& items = record.Array("items");
  if (items.size() < 2) record.Fail("items", "needs at least 2 levels to merge");
  record.CountIn("items", items.size(), 2, kMaxItemLevels, "one picture per level");
  for (std::size_t level = 0; level < items.size(); ++level) {
    const std::string field = "items[" + std::to_string(level) + "]";
    if (!items[level].is_string()) record.Fail(field, "must be a sprite name");
    const std::string name = items[level].get<std::string>();
    // Looking for the picture now reports a missing one against its own field, such as items[3],
    // instead of leaving it to be found when an item of that level is drawn.
    if (!std::filesystem::exists(ContentDir(world) / "art" / (name + ".svg"))) {
      record.Fail(field, "no picture art/" + name + ".svg");
    }
    family.items.push_back(name);
  }
  return family;
}

void ReadFamilies(const eng::World& world, MergeContent& content) {
  const std::string file = FilePath(world, kFamiliesFile);
  const eng::Json json = ReadContentJson(world, kFamiliesFile);
  const RecordReader top(file, "top level", json);
  const eng::Json& list = top.Array("families");
  // With exactly one record per type required here and repeats refused below, every family is
  // present once; neither check alone would prove that.
  if (list.size() != kItemTypeCount) {
    top.Fail("families", "needs one record per item family (" + std::to_string(kItemTypeCount) +
                             "), has " + std::to_string(list.size()));
  }
  std::set<ItemType> seen;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const RecordReader record(file, "record " + std::to_string(i), list[i]);
    GameResources family = ReadFamily(world, record, static_cast<int>(i));
    // insert gives false in second when the type is already in the set.
    if (!seen.insert(family.itemType).second) {
      record.Fail("itemType", "family " + family.ToString() + " appears twice");
    }
    // The merge limit is read from the second family, so every family needs its count.
    if (!content.families.empty() && family.levelCount() != content.families[0]->levelCount()) {
      record.Fail("items", "needs " + std::to_string(content.families[0]->levelCount()) +
                               " levels like the first family, has " +
                               std::to_string(family.levelCount()));
    }
    // The move empties family, so every check that reads it has to stand above this line.
    content.families.push_back(std::make_shared<const GameResources>(std::move(family)));
  }
}

void ReadBoard(const eng::World& world, MergeContent& content) {
  const eng::Json json = ReadContentJson(world, kBoardFile);
  const RecordReader board(FilePath(world, kBoardFile), "board", json);
  content.boardColumns =
      board.IntIn("columns", 1, kMaxBoardColumns, "the slots that fit across the screen");
  content.boardRows =
      board.IntIn("rows", 1, kMaxBoardRows, "the rows between the level bar and the box");
  // Columns and rows can each be in range and still give too few slots: 2 x 3 makes 6 and fails,
  // while 2 x 4 makes 8 and passes.
  if (content.slotCount() < kMinimumSlots) {
    board.Fail("rows", "columns x rows must give at least " + std::to_string(kMinimumSlots) +
                           " slots (slot " + std::to_string(kTutorialSlot) +
                           " is the tutorial's), gives " + std::to_string(content.slotCount()));
  }
}

// Needs the families already read, as the limit comes from the first one; ReadFamilies has made
// sure that the others have the same number of levels.
void ReadRestaurantLevel(const eng::World& world, MergeContent& content) {
  const eng::Json json = ReadContentJson(world, kRestaurantFile);
  const RecordReader restaurant(FilePath(world, kRestaurantFile), "restaurant", json);
  content.maxLevelRestaurant = restaurant.Int("maxLevelRestaurant");
  // A level rises when every decor level is above it, and decor stops at the last item level.
  // Visitors come every 6 - level seconds, so level 6 would send them without a pause.
  constexpr int kHighestVisitorLevel = 5;
  // Levels count from 0, so the last is one below the count. Five pictures end at level 4, which
  // becomes the limit; ten end at level 9, and the visitor limit of 5 applies instead.
  const int lastItemLevel = content.families.at(0)->levelCount() - 1;
  const int highest = std::min(lastItemLevel, kHighestVisitorLevel);
  if (content.maxLevelRestaurant < 1 || content.maxLevelRestaurant > highest) {
    restaurant.Fail("maxLevelRestaurant", "must lie in 1.." + std::to_string(highest) +
                                              " (at most the last item level " +
                                              std::to_string(lastItemLevel) +
                                              ", and visitors pause 6 - level seconds), is " +
                                              std::to_string(content.maxLevelRestaurant));
  }
}

}  // namespace

MergeContent ReadMergeContent(const eng::World& world) {
  MergeContent content;
  ReadFamilies(world, content);
  ReadBoard(world, content);
  ReadRestaurantLevel(world, content);
  return content;
}

// The cache belongs to the world, so two worlds never share content, and callers get a reference
// to the stored copy, not a copy of their own.
const MergeContent& LoadMergeContent(eng::World& world) {
  struct Cache {
    bool loaded = false;
    MergeContent content;
  };
  Cache& cache = world.Service<Cache>();
  if (!cache.loaded) {
    cache.content = ReadMergeContent(world);
    // Set only after the read has succeeded: if it throws, the flag stays false and the next call
    // reads the files again.
    cache.loaded = true;
  }
  return cache.content;
}

}  // namespace game
