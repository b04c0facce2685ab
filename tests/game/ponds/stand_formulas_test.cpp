// The stand's numbers on a small table: income per cycle and per minute, price bands.

#include <gtest/gtest.h>

#include "game/ponds/pond_content.hpp"
#include "game/ponds/stand_formulas.hpp"
#include "tests/game/ponds/pond_fixture.hpp"

namespace {

using eng::BigAmount;
namespace stand = game::stand;

// Checks the stand arithmetic as plain functions, without a scene. Each test that needs table data
// gets its record here: the fixture JSON is built afresh, optionally edited through the callback,
// and only then parsed, so an edit passes through the same reader as real content and cannot leak
// into another test. The entry returned under 1 is the record the callback edited.
game::InventoryInfoRef FixtureStand(const std::function<void(eng::Json&)>& change = {}) {
  eng::Json json = ponds_test::Records(ponds_test::StandRecord);
  if (change) change(json["records"][0]);
  return game::ReadInventoryInfos(json, "fixture.json", "")[1];
}

TEST(StandFormulas, WorkedExampleIncomePerCycleAndPerMinute) {
  // Base 10, factor 1.5, rate 1, level 3, bonus entry 0 (x1): trunc(4.5) = 4 -> 40 a cycle.
  const auto info = FixtureStand();
  const BigAmount perCycle =
      stand::RoundedIncome(3, 1.5f, 1.0f, 10) * stand::BonusProduct(info->bonusInventories, 1);
  EXPECT_EQ(perCycle, BigAmount(40));
  EXPECT_EQ(stand::IncomePerMinute(perCycle, 5), BigAmount(480));  // 12 cycles a minute
  // 60 / 7 = 8.57 is cut to 8 before multiplying; a cycle of 0 counts as 3 a minute.
  EXPECT_EQ(stand::IncomePerMinute(perCycle, 7), BigAmount(320));
  EXPECT_EQ(stand::IncomePerMinute(perCycle, 0), BigAmount(3));
  // Two cycles of -5 would make -10; the sign is dropped.
  EXPECT_EQ(stand::IncomePerMinute(BigAmount(-5), 30), BigAmount(10));
}

TEST(StandFormulas, SmallProductsTruncateToNoIncomeAndBonusesMultiply) {
  // The cut comes before the multiplication by the base: trunc(0.5) = 0 loses the whole income,
  // although 0.5 x 10 would be 5.
  EXPECT_EQ(stand::RoundedIncome(1, 0.5f, 1.0f, 10), BigAmount(0));
  EXPECT_EQ(stand::RoundedIncome(2, 0.5f, 1.0f, 10), BigAmount(10));
  EXPECT_EQ(stand::RoundedIncome(3, 1.5f, 2.5f, 10), BigAmount(110));  // trunc(11.25)
  const auto info = FixtureStand();
  EXPECT_EQ(stand::BonusProduct(info->bonusInventories, 1), BigAmount(1));
  // The count takes entries from the front: 1 x 2 x 3 = 6.
  EXPECT_EQ(stand::BonusProduct(info->bonusInventories, 3), BigAmount(6));
}

TEST(StandFormulas, WorkedExamplePricesAndBandLimits) {
  const auto info = FixtureStand();
  const BigAmount base = 100;
  // The power is cut before it multiplies the base: 1.5^2 = 2.25 gives 200, 1.5^5 = 7.59 gives
  // 700.
  const BigAmount expected[] = {200, 300, 500, 700};
  for (int level = 2; level <= 5; ++level)
    EXPECT_EQ(stand::UpgradePrice(*info, base, level), expected[level - 2]) << level;

  const auto banded = FixtureStand([](eng::Json& r) {
    r["_multiplPrice"] = 1.1;
    r["_multiplPriceTwo"] = 1.2;
    r["_multiplPriceThree"] = 1.3;
    r["_intervalLevelTwo"] = 5;
    r["_intervalLevelThree"] = 8;
  });
  struct Band {
    int level;
    double factor;
  };
  // The limits are not symmetric: level 5 already belongs to the second band, while level 8 still
  // does and the third starts at 9.
  for (const Band b : {Band{4, 1.1}, Band{5, 1.2}, Band{8, 1.2}, Band{9, 1.3}})
    EXPECT_DOUBLE_EQ(stand::PriceFactor(*banded, b.level), b.factor) << b.level;
  // The whole power takes the band's factor: 1.1^4 = 1.46 -> 1, 1.2^5 = 2.49 -> 2, 1.3^9 -> 10.
  EXPECT_EQ(stand::UpgradePrice(*banded, 7, 4), BigAmount(7));
  EXPECT_EQ(stand::UpgradePrice(*banded, 7, 5), BigAmount(14));
  EXPECT_EQ(stand::UpgradePrice(*banded, 7, 9), BigAmount(70));
}

TEST(StandFormulas, CyclesPerMinuteTruncates) {
  EXPECT_EQ(stand::CyclesPerMinute(60), 1);
  EXPECT_EQ(stand::CyclesPerMinute(1.5f), 40);
  EXPECT_EQ(stand::CyclesPerMinute(7), 8);
  // A cycle longer than a minute counts as no cycle at all.
  EXPECT_EQ(stand::CyclesPerMinute(61), 0);
}

}  // namespace
