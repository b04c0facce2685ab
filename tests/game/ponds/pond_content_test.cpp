// The stand and pond tables: the shipped files pass the checks, and each broken rule stops the
// start with a message naming the file, the record and the field.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/content/content_files.hpp"
#include "game/ponds/pond_content.hpp"
#include "tests/game/ponds/pond_fixture.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using ponds_test::AreaRecord;
using ponds_test::Records;
using ponds_test::StandRecord;

class PondContentTest : public testing_support::WorldTest {};

TEST_F(PondContentTest, ShippedContentLoadsWithSixRecordsIndexedByPondId) {
  const game::PondContent& content = game::LoadPondContent(world());
  // Six records fill seven places because the pond id is the index; place 0 stays null.
  ASSERT_EQ(content.inventoryInfo.size(), 7u);
  ASSERT_EQ(content.fishingAreaInfo.size(), 7u);
  EXPECT_EQ(content.inventoryInfo[0], nullptr);
  EXPECT_EQ(content.fishingAreaInfo[0], nullptr);
  const char* prices[] = {"3",
                          "100000000",
                          "200000000000",
                          "3000000000000000",
                          "3000000000000000",
                          "500000000000000000"};
  for (int id = 1; id <= 6; ++id) {
    EXPECT_EQ(content.Inventory(id).id(), id);
    EXPECT_EQ(content.FishingArea(id).id(), id);
    // The price is compared as text, digit for digit, while the array counts from 0, hence id - 1.
    EXPECT_EQ(content.FishingArea(id).priceAreal(), prices[id - 1]) << "pond " << id;
  }
}

// One way to spoil a valid stand record, with the text its error must contain.
struct BadCase {
  const char* name;
  std::function<void(eng::Json&)> breakIt;  // applied to record 2 of the stand table
  const char* mentions;                     // part of the message
};

// Every case gets a freshly built table and changes one field of it, so the error can come from
// that change alone and the cases do not depend on their order.
TEST_F(PondContentTest, EachBrokenStandRuleNamesFileRecordAndField) {
  // The edits lean on StandRecord's numbers. A third band at 5 counts as reversed because the
  // second starts at 10, and erase(4) takes the last of five _rateX entries, leaving one for each
  // pond level 0 to 3 and none past the top. Changing the fixture can therefore change what a case
  // tests.
  const BadCase cases[] = {
      {"missing field", [](eng::Json& r) { r.erase("_updateBase"); }, "field _updateBase"},
      {"id out of order", [](eng::Json& r) { r["_id"] = 5; }, "field _id"},
      {"price not a number", [](eng::Json& r) { r["_priceBase"] = "12x"; }, "field _priceBase"},
      {"zero price", [](eng::Json& r) { r["_priceBase"] = "0"; }, "field _priceBase"},
      {"factor below 1", [](eng::Json& r) { r["_multiplPriceTwo"] = 0.9; },
       "field _multiplPriceTwo"},
      {"bands reversed", [](eng::Json& r) { r["_intervalLevelThree"] = 5; },
       "field _intervalLevelThree"},
      {"cycle time zero", [](eng::Json& r) { r["_delayTimerPond"][2] = 0; },
       "field _delayTimerPond[2]"},
      {"cycle time over a minute", [](eng::Json& r) { r["_delayTimerPond"][0] = 61; },
       "field _delayTimerPond[0]"},
      {"cycle time per level missing", [](eng::Json& r) { r["_delayTimerPond"].erase(3); },
       "field _delayTimerPond"},
      {"no factor past the top", [](eng::Json& r) { r["_rateX"].erase(4); }, "field _rateX"},
      {"crystal prices short", [](eng::Json& r) { r["_priceCrystalsPond"].erase(3); },
       "field _priceCrystalsPond"},
      {"fish prices short", [](eng::Json& r) { r["_priceCrystalsFish"].erase(10); },
       "field _priceCrystalsFish"},
      {"fish factors short", [](eng::Json& r) { r["_rateXFish"].erase(0); }, "field _rateXFish"},
      {"unknown product", [](eng::Json& r) { r["nameProduct"] = "Whale"; }, "field nameProduct"},
      {"too few bonus entries",
       [](eng::Json& r) {
         // Leaves two entries, one fewer than the minimum of 3.
         r["bonusInventories"] = {r["bonusInventories"][0], r["bonusInventories"][1]};
       },
       "field bonusInventories"},
      {"bonus step of no upgrades",
       [](eng::Json& r) { r["bonusInventories"][1]["counterStepBonus"] = 0; },
       "field bonusInventories[1], field counterStepBonus"},
      {"sprite without art", [](eng::Json& r) { r["_spriteIcon"] = "no_such_sprite"; },
       "field _spriteIcon"},
      // Sizes past what the screens and the memory hold, and numbers past an int.
      {"band past a million levels", [](eng::Json& r) { r["_intervalLevelThree"] = 2'000'000; },
       "field _intervalLevelThree: must lie in 1..1000000"},
      {"band past an int", [](eng::Json& r) { r["_intervalLevelTwo"] = 1LL << 40; },
       "field _intervalLevelTwo: must lie in -2147483648..2147483647"},
      {"a hundred and one bonus steps",
       [](eng::Json& r) {
         // Grows the list to 101, one over the limit, with copies of a valid entry, so that only
         // the length is wrong.
         eng::Json& bonuses = r["bonusInventories"];
         while (bonuses.size() < 101) bonuses.push_back(bonuses[1]);
       },
       "field bonusInventories: needs 3 to 100 entries"},
      {"a bonus step of a million upgrades",
       [](eng::Json& r) { r["bonusInventories"][2]["counterStepBonus"] = 1'000'000; },
       "field bonusInventories[2], field counterStepBonus: must lie in 1..10000"},
      {"twenty-one pond levels",
       [](eng::Json& r) {
         // Pads the list to 22 entries, one over the limit of 21, by repeating the last price.
         eng::Json& prices = r["_priceCoinPond"];
         while (prices.size() < 22) prices.push_back(prices.back());
       },
       "field _priceCoinPond: needs 2 to 21 entries"},
  };
  for (const BadCase& c : cases) {
    eng::Json json = Records(StandRecord);
    // Index 1 is the record that messages call record 2, because they count from 1. Its valid id
    // is 2, which is why an id of 5 is out of order.
    c.breakIt(json["records"][1]);
    try {
      // LK_CONTENT_DIR has to be a string literal, as it is joined to "/art" at compile time.
      game::ReadInventoryInfos(json, "inventory.json", LK_CONTENT_DIR "/art");
      // Reached only when the reader throws nothing. ADD_FAILURE does not leave the test, so the
      // remaining cases still run; an exception of another type is not caught here and fails the
      // whole test.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const game::ContentError& e) {
      const std::string message = e.what();
      // The open bracket after the number is part of the check: the record's label must follow,
      // not just its position.
      EXPECT_NE(message.find("inventory.json: record 2 ("), std::string::npos)
          << c.name << ": " << message;
      EXPECT_NE(message.find(c.mentions), std::string::npos) << c.name << ": " << message;
    }
  }
}

// Covers the count of records in the stand table and the sign of a price in the pond table.
TEST_F(PondContentTest, TablesNeedExactlySixRecordsAndValidPondPrices) {
  eng::Json five = Records(StandRecord);
  // Index 5 is the sixth and last record, so the ids left still run 1 to 5 and only the count is
  // wrong.
  five["records"].erase(5);
  EXPECT_THROW(game::ReadInventoryInfos(five, "inventory.json", ""), game::ContentError);

  eng::Json areas = Records([](int id) { return AreaRecord(id, "7"); });
  // The table is first shown to be accepted with every price at 7, before one price is spoiled.
  EXPECT_NO_THROW(game::ReadFishingAreaInfos(areas, "areas.json", LK_CONTENT_DIR "/art"));
  areas["records"][3]["_priceAreal"] = "-4";
  try {
    game::ReadFishingAreaInfos(areas, "areas.json", "");
    ADD_FAILURE() << "negative price accepted";
  } catch (const game::ContentError& e) {
    // The whole message is compared, so any change of wording fails here. Index 3 above shows as
    // record 4, and "Fish" is the name AreaRecord gives each pond.
    EXPECT_STREQ(e.what(),
                 "areas.json: record 4 (\"Fish\"), field _priceAreal: must not be negative");
  }
}

TEST_F(PondContentTest, ContentDirectoryCanBeReplacedAndMissingFilesAreNamed) {
  // The folder has to be replaced before the load, which looks for its files there.
  game::SetContentDir(world(), "/nonexistent-content");
  try {
    game::LoadPondContent(world());
    ADD_FAILURE() << "loaded from a missing folder";
  } catch (const game::ContentError& e) {
    // The full path is expected, with the replaced folder in front, and the stand table is the
    // file that must be named.
    EXPECT_NE(std::string(e.what()).find("/nonexistent-content/ponds/inventory.json"),
              std::string::npos)
        << e.what();
  }
}

}  // namespace
