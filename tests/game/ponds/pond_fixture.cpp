/*
 * Builds the JSON of one stand record and one pond record, valid as they stand, so that a test can
 * spoil a single field or load a whole small table. Everything except the id is fixed in a stand
 * record; a pond record also takes its price from the caller.
 */
#include "tests/game/ponds/pond_fixture.hpp"

namespace ponds_test {

eng::Json StandRecord(int id) {
  eng::Json bonuses = eng::Json::array();
  bonuses.push_back({{"xBonusInventory", 1}, {"crystalsBonus", 0}, {"counterStepBonus", 3}});
  bonuses.push_back({{"xBonusInventory", 2}, {"crystalsBonus", 0}, {"counterStepBonus", 3}});
  bonuses.push_back({{"xBonusInventory", 3}, {"crystalsBonus", 7}, {"counterStepBonus", 4}});
  bonuses.push_back({{"xBonusInventory", 2}, {"crystalsBonus", 9}, {"counterStepBonus", 5}});
  bonuses.push_back({{"xBonusInventory", 2}, {"crystalsBonus", 11}, {"counterStepBonus", 5}});
  // The list lengths belong together: four entries, for pond levels 0 to 3, in the two renovation
  // price lists and the cycle times, five in _rateX and eleven in both fish lists.
  return eng::Json{
      {"_id", id},
      {"nameProduct", "Octopus"},
      {"_priceBase", "100"},
      {"_multiplPrice", 1.5},
      {"_multiplPriceTwo", 1.5},
      {"_multiplPriceThree", 1.5},
      {"_intervalLevelTwo", 10},
      {"_intervalLevelThree", 20},
      {"_updateBase", "10"},
      {"_multiplUpdate", 1.5},
      {"bonusInventories", bonuses},
      {"_pondIcon", "pond_icon"},
      {"_priceCoinPond", {"50", "500", "5000", "0"}},
      {"_priceCrystalsPond", {2, 4, 8, 0}},
      {"_delayTimerPond", {5, 4, 2.5, 1}},
      {"_rateX", {1, 1, 2.5, 4, 6}},
      {"_spriteIcon", "product_octopus"},
      {"_descriptionFish", "A test octopus."},
      {"_priceCrystalsFish", {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"_rateXFish", {1, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4, 5}},
  };
}

// The price goes in as given, unchecked, so a test can also pass a bad one.
eng::Json AreaRecord(int id, const std::string& price) {
  return eng::Json{{"_id", id},
                   {"_arealName", "Fish"},
                   {"_spriteIcon", "product_fish"},
                   {"_iconFish", "product_fish"},
                   {"_priceAreal", price}};
}

}  // namespace ponds_test
