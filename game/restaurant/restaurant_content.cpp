/*
 * Turns the restaurant's JSON into shared, read-only game data and refuses a record at the first
 * rule it breaks. LoadRestaurantContent takes the limits from the merge content and hands them as
 * rules to the three Read functions. These wrap the JSON in a RecordReader, whose Fail ends the
 * read, and lean on the small helpers for whole numbers, sprites and family names. The result goes
 * into the world only after the three reads succeed, and later calls return that same object.
 */
#include "game/restaurant/restaurant_content.hpp"

#include <filesystem>
#include <set>

#include "engine/core/world.hpp"
#include "game/content/content_files.hpp"
#include "game/merge/merge_content.hpp"

namespace game {
namespace {

constexpr double kLongestCycleSeconds = 3600;
constexpr double kLargestLevelFactor = 1000;
// Pond ids run from 1 to this count, while the NameAreal values they are compared with start at 0.
constexpr int kPondCount = 6;

std::string Place(std::string_view field, std::size_t index) {
  return std::string(field) + "[" + std::to_string(index) + "]";
}

// Reads into 64 bits, so prices and profits may exceed the range of an int. The minimum itself is
// accepted: with a minimum of 1, the value 1 passes and 0 fails.
std::int64_t WholeNumber(const RecordReader& r, std::string_view field, std::int64_t minimum) {
  const eng::Json& v = r.Field(field);
  if (!v.is_number_integer()) r.Fail(field, "must be a whole number");
  const std::int64_t n = v.get<std::int64_t>();
  if (n < minimum) r.Fail(field, "must be at least " + std::to_string(minimum));
  return n;
}

// An empty name fails under any rules, but the file is looked for only when `artDir` is set, so
// tables can be checked without an art folder. The name is written without its extension: "star"
// is looked up as star.svg in that folder.
void CheckSprite(const RecordReader& r, std::string_view field, const std::string& name,
                 const RestaurantContentRules& rules) {
  if (name.empty()) r.Fail(field, "must name a sprite");
  if (rules.artDir.empty()) return;
  const std::filesystem::path svg = std::filesystem::path(rules.artDir) / (name + ".svg");
  if (!std::filesystem::exists(svg)) r.Fail(field, "no picture " + svg.string());
}

std::string Sprite(const RecordReader& r, std::string_view field,
                   const RestaurantContentRules& rules) {
  std::string name = r.Text(field);
  CheckSprite(r, field, name, rules);
  return name;
}

// One sprite per restaurant level, 0 to the highest.
std::vector<std::string> LevelSprites(const RecordReader& r, std::string_view field,
                                      const RestaurantContentRules& rules) {
  const eng::Json& list = r.Array(field);
  // Level 0 has a picture of its own, hence the extra one: a highest level of 5 needs 6 pictures.
  // The count must match exactly, whereas the factor and cycle length lists may be longer than
  // needed.
  const auto needs = static_cast<std::size_t>(rules.maxLevelRestaurant + 1);
  if (list.size() != needs) {
    r.Fail(field, "needs one picture per restaurant level 0.." +
                      std::to_string(rules.maxLevelRestaurant) + " (" + std::to_string(needs) +
                      "), has " + std::to_string(list.size()));
  }
  std::vector<std::string> sprites;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!list[i].is_string()) r.Fail(Place(field, i), "must be a sprite name");
    sprites.push_back(list[i].get<std::string>());
    // The place, such as "floors[2]", goes in as the field, so the error points at the entry and
    // not just at the list.
    CheckSprite(r, Place(field, i), sprites.back(), rules);
  }
  return sprites;
}

// Takes the value apart from the field name so that list entries can be read too, with a field
// text like "countedFamilies[1]". The name must equal an EnumName exactly. The result lies in
// 0..kItemTypeCount - 1, which lets callers use it as an index into the furniture list.
ItemType Family(const RecordReader& r, std::string_view field, const eng::Json& value) {
  if (!value.is_string()) r.Fail(field, "must name an item family");
  const std::string name = value.get<std::string>();
  for (int i = 0; i < kItemTypeCount; ++i)
    if (EnumName(static_cast<ItemType>(i)) == name) return static_cast<ItemType>(i);
  r.Fail(field, "\"" + name + "\" is not an item family");
}

// Builds the label that errors show for a dish, counted from 1: index 0 gives "record 1", followed
// by the dish name in brackets when there is one. It runs before the record is checked, so it must
// cope with a record that is no object or has no text under "_foodName".
std::string RecordName(const eng::Json& json, std::size_t index) {
  std::string name = "record " + std::to_string(index + 1);
  const auto it = json.is_object() ? json.find("_foodName") : json.end();
  if (it != json.end() && it->is_string()) name += " (\"" + it->get<std::string>() + "\")";
  return name;
}

}  // namespace

// RestaurantInfo has no setters; this class is its friend and fills the private fields directly.
// The object is still changeable while it is being read and leaves here as a reference to const,
// so a RestaurantInfo that reaches the game has passed these checks.
class RestaurantInfoReader {
 public:
  static RestaurantInfoRef Read(const RecordReader& r, const RestaurantContentRules& rules) {
    auto info = std::make_shared<RestaurantInfo>();
    RestaurantInfo& i = *info;
    i._priceOpenRestaurant = WholeNumber(r, "_priceOpenRestaurant", 1);
    i._startProfit = WholeNumber(r, "_startProfit", 1);

    // One factor per step between levels, so a highest level of 5 needs 5 factors, one fewer than
    // the cycle lengths below. Extra factors are kept, but they must pass the same range check.
    const eng::Json& factors = r.Array("_levelXRestaurant");
    // Level n multiplies the first n factors.
    if (factors.size() < static_cast<std::size_t>(rules.maxLevelRestaurant)) {
      r.Fail("_levelXRestaurant", "needs a factor for every level step 1.." +
                                      std::to_string(rules.maxLevelRestaurant) + ", has " +
                                      std::to_string(factors.size()));
    }
    for (std::size_t k = 0; k < factors.size(); ++k) {
      if (!factors[k].is_number()) r.Fail(Place("_levelXRestaurant", k), "must be a number");
      // The range test is written as "not inside", so a value that compares false with everything,
      // such as NaN, is refused too.
      const double v = factors[k].get<double>();
      // Below 1 a rise would lower the profit.
      if (!(v >= 1 && v <= kLargestLevelFactor))
        r.Fail(Place("_levelXRestaurant", k), "must lie in 1 .. 1000");
      i._levelXRestaurant.push_back(static_cast<float>(v));
    }

    const eng::Json& delays = r.Array("_delayTimerRestaurant");
    // Level 0 has a cycle length as well, so a highest level of 5 needs at least 6 entries.
    const auto levels = static_cast<std::size_t>(rules.maxLevelRestaurant + 1);
    if (delays.size() < levels) {
      r.Fail("_delayTimerRestaurant", "needs one cycle length per restaurant level 0.." +
                                          std::to_string(rules.maxLevelRestaurant) + " (" +
                                          std::to_string(levels) + "), has " +
                                          std::to_string(delays.size()));
    }
    for (std::size_t k = 0; k < delays.size(); ++k) {
      if (!delays[k].is_number()) r.Fail(Place("_delayTimerRestaurant", k), "must be a number");
      // Zero is refused and 3600 is still allowed.
      const double v = delays[k].get<double>();
      if (!(v > 0 && v <= kLongestCycleSeconds))
        r.Fail(Place("_delayTimerRestaurant", k), "cycle length must lie in (0, 3600] seconds");
      i._delayTimerRestaurant.push_back(static_cast<float>(v));
    }
    return info;
  }
};

// Fills one dish record. Fields are checked in an order that lets later checks rely on earlier
// ones: the id before the rules for dish 1, and the pond id before it is turned into a NameAreal
// value.
class FoodInfoReader {
 public:
  static FoodInfoRef Read(const RecordReader& r, std::size_t index,
                          const RestaurantContentRules& rules) {
    auto info = std::make_shared<FoodInfo>();
    FoodInfo& f = *info;
    f._id = r.Int("_id");
    // The id is tied to the position in the file: the record at index 0 must have id 1, the one at
    // index 8 id 9. This keeps the list in id order without sorting and rules out duplicate ids.
    if (f._id != static_cast<int>(index) + 1) {
      r.Fail("_id", "must be " + std::to_string(index + 1) + " (records are in id order), is " +
                        std::to_string(f._id));
    }
    const std::string name = r.Text("_foodName");
    const auto food = NameFoodFromText(name);
    if (!food) r.Fail("_foodName", "\"" + name + "\" is not a dish name");
    f._foodName = *food;
    // The visitors' spawner reads the first dish's key under this name.
    if ((f._id == 1) != (f._foodName == FoodInfo::NameFood::Kingfish_Steak))
      r.Fail("_foodName", "Kingfish_Steak must be the dish with id 1");

    f._spriteFood = Sprite(r, "_spriteFood", rules);
    f._iconFish = Sprite(r, "_iconFish", rules);
    f._iconFishGs = Sprite(r, "_iconFishGs", rules);
    f._iconStar = Sprite(r, "_iconStar", rules);
    f._iconStarGs = Sprite(r, "_iconStarGs", rules);

    // The minimum is 0 rather than 1 because the first dish has to be free.
    f._priceFood = WholeNumber(r, "_priceFood", 0);
    // Its card shows "FREE" whatever the price, and buying still takes the price.
    if (f._id == 1 && f._priceFood != 0) r.Fail("_priceFood", "must be 0: the card shows FREE");
    f._profit = r.Int("_profit");
    if (f._profit < 1) r.Fail("_profit", "must be at least 1");
    f._levelRestr = r.Int("_levelRestr");
    // Level 0 is allowed, and the upper bound is the highest restaurant level, so no dish can ask
    // for a level beyond it.
    if (f._levelRestr < 0 || f._levelRestr > rules.maxLevelRestaurant)
      r.Fail("_levelRestr", "must lie in 0.." + std::to_string(rules.maxLevelRestaurant));
    // The range check must come before the pond name is compared, because the error text below
    // converts `_levelPand - 1` to an enum value.
    f._levelPand = r.Int("_levelPand");
    if (f._levelPand < 1 || f._levelPand > kPondCount)
      r.Fail("_levelPand", "must be a pond id 1.." + std::to_string(kPondCount));

    const std::string areal = r.Text("_arealName");
    const auto arealName = NameArealFromText(areal);
    if (!arealName) r.Fail("_arealName", "\"" + areal + "\" is not a pond name");
    f._arealName = *arealName;
    // The card says "Open " and this name: it must be the pond that unlocks the dish.
    if (static_cast<int>(f._arealName) != f._levelPand - 1) {
      // Pond ids start at 1 and the enum at 0: `_levelPand` 3 goes with the name whose value is 2.
      // The message names the pond that the id stands for, so the author can see which of the two
      // fields to change.
      r.Fail("_arealName",
             "\"" + areal + "\" is not pond " + std::to_string(f._levelPand) + " (\"" +
                 std::string(EnumName(static_cast<FoodInfo::NameAreal>(f._levelPand - 1))) + "\")");
    }
    return info;
  }
};

RestaurantInfoRef ReadRestaurantInfo(const eng::Json& json, std::string_view file,
                                     const RestaurantContentRules& rules) {
  return RestaurantInfoReader::Read(RecordReader(std::string(file), "restaurant", json), rules);
}

// The fixed record count, the id check in FoodInfoReader and the set of names together give a menu
// in id order in which no dish is listed twice.
std::vector<FoodInfoRef> ReadFoodInfos(const eng::Json& json, std::string_view file,
                                       const RestaurantContentRules& rules) {
  const RecordReader top(std::string(file), "top level", json);
  const eng::Json& records = top.Array("records");
  if (records.size() != FoodInfo::kNameFoodCount) {
    top.Fail("records", "needs one record per dish (" + std::to_string(FoodInfo::kNameFoodCount) +
                            "), has " + std::to_string(records.size()));
  }
  std::vector<FoodInfoRef> foods;
  std::set<FoodInfo::NameFood> seen;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The reader is made with the dish's label before anything in the record is checked, so even
    // an error in its first field says which dish it belongs to.
    const RecordReader record(std::string(file), RecordName(records[i], i), records[i]);
    FoodInfoRef food = FoodInfoReader::Read(record, i, rules);
    if (!seen.insert(food->_foodName).second) record.Fail("_foodName", "appears twice");
    foods.push_back(std::move(food));
  }
  return foods;
}

// Reads the room in an order that matters: the furniture must be complete before the counted
// families, which point into it.
RestaurantRoomContent ReadRestaurantRoom(const eng::Json& json, std::string_view file,
                                         const RestaurantContentRules& rules) {
  const RecordReader room(std::string(file), "room", json);
  RestaurantRoomContent content;
  content.floors = LevelSprites(room, "floors", rules);
  content.walls = LevelSprites(room, "walls", rules);

  const eng::Json& furniture = room.Array("furniture");
  if (furniture.size() != kItemTypeCount) {
    room.Fail("furniture", "needs one record per item family (" + std::to_string(kItemTypeCount) +
                               "), has " + std::to_string(furniture.size()));
  }
  // Slots start out null and are filled by family, so the file may list the families in any order.
  // A slot that is already filled means a duplicate; with the count checked above, no duplicates
  // means that no slot stays null.
  content.furniture.resize(kItemTypeCount);
  for (std::size_t i = 0; i < furniture.size(); ++i) {
    const RecordReader record(std::string(file), "furniture record " + std::to_string(i + 1),
                              furniture[i]);
    GameResources family;
    family.itemType = Family(record, "itemType", record.Field("itemType"));
    // The index starts as the family's own enum value, the same number that selects its slot.
    family.currentItemIndex = static_cast<int>(family.itemType);
    auto& slot = content.furniture[static_cast<std::size_t>(family.itemType)];
    if (slot) record.Fail("itemType", "family " + family.ToString() + " appears twice");
    const eng::Json& items = record.Array("items");
    // A piece shows its family's decor level, which runs over the merge item levels.
    if (items.size() != static_cast<std::size_t>(rules.decorLevels)) {
      record.Fail("items", "needs one picture per decor level (" +
                               std::to_string(rules.decorLevels) + ", as the merge items), has " +
                               std::to_string(items.size()));
    }
    for (std::size_t level = 0; level < items.size(); ++level) {
      if (!items[level].is_string()) record.Fail(Place("items", level), "must be a sprite name");
      family.items.push_back(items[level].get<std::string>());
      CheckSprite(record, Place("items", level), family.items.back(), rules);
    }
    // The slot is filled only once the record's pictures have passed. The family is moved from
    // here, so it must not be used after this line.
    slot = std::make_shared<const GameResources>(std::move(family));
  }

  const eng::Json& counted = room.Array("countedFamilies");
  // Without a counted family there would be no decor level to raise the restaurant by.
  if (counted.empty()) room.Fail("countedFamilies", "needs at least one family");
  std::set<ItemType> seen;
  for (std::size_t i = 0; i < counted.size(); ++i) {
    const ItemType type = Family(room, Place("countedFamilies", i), counted[i]);
    // The flower pot's decor follows the restaurant level (2 from level 2 on), so counting it
    // would stop the restaurant at level 2.
    if (type == ItemType::Flowerpot)
      room.Fail(Place("countedFamilies", i), "Flowerpot follows the restaurant level");
    if (!seen.insert(type).second)
      room.Fail(Place("countedFamilies", i), "family " + std::string(EnumName(type)) + " twice");
    // Shares the object already held in `furniture` instead of making a second one. It cannot be
    // null, since the loop above has filled each slot.
    content.countedFamilies.push_back(content.furniture[static_cast<std::size_t>(type)]);
  }
  return content;
}

// A null reference gives an empty text.
std::string FieldTextOf(const RestaurantInfoRef& info) {
  return info ? info->ToString() : std::string();
}

const RestaurantContent& LoadRestaurantContent(eng::World& world) {
  // Being local to this function, the type cannot be asked for elsewhere, so the world's entry for
  // it is reached only through here.
  struct Cache {
    bool loaded = false;
    RestaurantContent content;
  };
  Cache& cache = world.Service<Cache>();
  if (cache.loaded) return cache.content;
  // The merge content comes first because the highest level and the number of decor levels are
  // taken from it.
  const MergeContent& merge = LoadMergeContent(world);
  RestaurantContentRules rules;
  rules.maxLevelRestaurant = merge.maxLevelRestaurant;
  // The first family's level count stands for all of them, so each furniture record is held to
  // that one number.
  rules.decorLevels = merge.families.at(0)->levelCount();
  rules.artDir = (ContentDir(world) / "art").string();
  // Gives the full path for error messages; the reading itself goes by the relative name.
  const auto path = [&](const char* relative) { return (ContentDir(world) / relative).string(); };
  // Built in a local object so that a ContentError leaves the cache untouched: `loaded` stays
  // false and a later call reads the files again.
  RestaurantContent content;
  content.restaurantInfo = ReadRestaurantInfo(ReadContentJson(world, kRestaurantInfoFile),
                                              path(kRestaurantInfoFile), rules);
  content.foodInfo =
      ReadFoodInfos(ReadContentJson(world, kFoodInfoFile), path(kFoodInfoFile), rules);
  content.room = ReadRestaurantRoom(ReadContentJson(world, kRestaurantRoomFile),
                                    path(kRestaurantRoomFile), rules);
  cache.content = std::move(content);
  cache.loaded = true;
  // The reference points into the world's cache, so it must not outlive the world.
  return cache.content;
}

}  // namespace game
