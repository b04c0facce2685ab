// The restaurant's tables as shipped, and the rules that refuse a broken one at start.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/core/world.hpp"
#include "engine/data/json.hpp"
#include "game/content/content_files.hpp"
#include "game/restaurant/restaurant_content.hpp"

namespace {

// Loads the shipped tables through the full loader and checks what they hold, then feeds damaged
// copies of single files to the readers and checks the error text. Each damaged case parses the
// shipped file afresh, applies one edit to the JSON in memory and calls the reader that fits the
// file's name, so an edit cannot leak into the next case. The expected texts therefore depend on
// the shipped records: their order, names and counts all appear in the messages.
eng::Json Shipped(const char* file) {
  std::ifstream in(std::string(LK_CONTENT_DIR) + "/" + file);
  return eng::ParseJson(std::string((std::istreambuf_iterator<char>(in)), {}));
}

// Limits the readers check against. Restaurant levels run 0..5, so a per-level table needs six
// entries; ten decor levels mean ten pictures per furniture record. The art folder is the shipped
// one, so picture names are checked against the real pictures.
game::RestaurantContentRules Rules() {
  game::RestaurantContentRules rules;
  rules.maxLevelRestaurant = 5;
  rules.decorLevels = 10;
  rules.artDir = std::string(LK_CONTENT_DIR) + "/art";
  return rules;
}

TEST(RestaurantContentTest, ShippedTablesHoldNineDishesInIdOrderAndARoomForEveryLevel) {
  eng::World world;
  const game::RestaurantContent& content = game::LoadRestaurantContent(world);
  ASSERT_EQ(content.foodInfo.size(), 9u);
  for (int i = 0; i < 9; ++i) {
    // Ids count from 1 but the dish enum from 0: the dish at index 4 must have id 5 and enum value
    // 4.
    const game::FoodInfo& food = *content.foodInfo[static_cast<std::size_t>(i)];
    EXPECT_EQ(food.id(), i + 1);
    EXPECT_EQ(static_cast<int>(food._foodName), i);
  }
  // The staff tests write this same key to the store to set the dish's status, so the exact text
  // matters beyond this check.
  EXPECT_EQ(game::DishKey(*content.foodInfo[0]), "Kingfish_Steak1_status");
  EXPECT_EQ(content.foodInfo[0]->priceFood(), 0);
  EXPECT_EQ(content.restaurantInfo->delayTimerRestaurant().size(), 6u);
  EXPECT_EQ(content.room.floors.size(), 6u);
  // An assertion, not an expectation, because the loop below indexes eight records. Their order
  // must also match the item type enum.
  ASSERT_EQ(content.room.furniture.size(), 8u);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(static_cast<int>(content.room.furniture[static_cast<std::size_t>(i)]->itemType), i);
  // Tables come out of a box at level 0 only in the tutorial, and the flower pot follows the
  // level: neither counts.
  ASSERT_EQ(content.room.countedFamilies.size(), 6u);
  for (const game::GameResourcesRef& family : content.room.countedFamilies) {
    EXPECT_NE(family->itemType, game::ItemType::Table);
    EXPECT_NE(family->itemType, game::ItemType::Flowerpot);
  }
}

TEST(RestaurantContentTest, BrokenRulesNameTheFileTheRecordAndTheField) {
  // One damaged table: the file to parse, the edit that breaks a rule, and the text expected right
  // after the file's path and a colon.
  struct Case {
    const char* file;
    std::function<void(eng::Json&)> edit;
    const char* expected;
  };
  // Edits count from 0 and messages count records from 1, so an edit of index 4 is reported as
  // record 5. The Door case differs: index 3 is edited, but the clash is found at the second Door,
  // which is record 7.
  const Case cases[] = {
      {"restaurant/restaurant_info.json", [](eng::Json& j) { j["_delayTimerRestaurant"].erase(5); },
       "restaurant, field _delayTimerRestaurant: needs one cycle length per restaurant level 0..5 "
       "(6), has 5"},
      {"restaurant/restaurant_info.json", [](eng::Json& j) { j["_levelXRestaurant"][2] = 0.5; },
       "restaurant, field _levelXRestaurant[2]: must lie in 1 .. 1000"},
      {"restaurant/restaurant_info.json", [](eng::Json& j) { j["_priceOpenRestaurant"] = 12.5; },
       "restaurant, field _priceOpenRestaurant: must be a whole number"},
      {"restaurant/foods.json", [](eng::Json& j) { j["records"][0]["_priceFood"] = 5; },
       "record 1 (\"Kingfish_Steak\"), field _priceFood: must be 0: the card shows FREE"},
      {"restaurant/foods.json",
       [](eng::Json& j) { std::swap(j["records"][0]["_foodName"], j["records"][1]["_foodName"]); },
       "record 1 (\"Grilled_Octopus\"), field _foodName: Kingfish_Steak must be the dish with id "
       "1"},
      {"restaurant/foods.json", [](eng::Json& j) { j["records"][4]["_arealName"] = "Crab"; },
       "record 5 (\"Garlic_Shrimp\"), field _arealName: \"Crab\" is not pond 4 (\"Shrimp\")"},
      {"restaurant/foods.json", [](eng::Json& j) { j["records"][8]["_levelRestr"] = 6; },
       "record 9 (\"Steamed_Mussels\"), field _levelRestr: must lie in 0..5"},
      {"restaurant/foods.json", [](eng::Json& j) { j["records"][2]["_id"] = 4; },
       "record 3 (\"Nigiri_Sushi\"), field _id: must be 3 (records are in id order), is 4"},
      {"restaurant/foods.json", [](eng::Json& j) { j["records"][3]["_spriteFood"] = "soup"; },
       "record 4 (\"Spicy_Fish_Soup\"), field _spriteFood: no picture"},
      {"restaurant/room.json", [](eng::Json& j) { j["floors"].erase(0); },
       "room, field floors: needs one picture per restaurant level 0..5 (6), has 5"},
      {"restaurant/room.json", [](eng::Json& j) { j["furniture"][3]["itemType"] = "Door"; },
       "furniture record 7, field itemType: family Door appears twice"},
      {"restaurant/room.json", [](eng::Json& j) { j["furniture"][2]["items"].erase(9); },
       "furniture record 3, field items: needs one picture per decor level (10, as the merge "
       "items), has 9"},
      {"restaurant/room.json", [](eng::Json& j) { j["countedFamilies"].push_back("Flowerpot"); },
       "room, field countedFamilies[6]: Flowerpot follows the restaurant level"},
  };
  for (const Case& c : cases) {
    eng::Json json = Shipped(c.file);
    c.edit(json);
    // Stays empty when a reader accepts the broken table, so the check at the end of the loop
    // fails for that case.
    std::string message;
    try {
      const std::string file(c.file);
      // The suffix picks the reader, and each path in the table matches just one of the three. The
      // path is passed on because the message has to begin with it.
      if (file.ends_with("restaurant_info.json")) game::ReadRestaurantInfo(json, c.file, Rules());
      if (file.ends_with("foods.json")) game::ReadFoodInfos(json, c.file, Rules());
      if (file.ends_with("room.json")) game::ReadRestaurantRoom(json, c.file, Rules());
    } catch (const game::ContentError& e) {
      message = e.what();
    }
    // Only the beginning is compared, so a reader may add detail after the expected text.
    EXPECT_TRUE(message.starts_with(std::string(c.file) + ": " + c.expected)) << message;
  }
}

}  // namespace
