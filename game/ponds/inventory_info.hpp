#pragma once
// The authored numbers of one pond's stand: upgrade prices, income, bonus steps, and the per-level
// tables of pond and fish renovation. Read-only once loaded.

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/big_amount.hpp"

namespace game {

// One bonus step of a stand.
struct BonusInventory {
  int xBonusInventory = 1;   // income multiplier gained when this step is reached
  int crystalsBonus = 0;     // crystals paid when the step before this one is reached
  int counterStepBonus = 1;  // upgrades that fill the bonus slider while this entry is current

  std::string ToString() const;
};

class InventoryInfo {
 public:
  enum class NameProduct { Fish = 0, Octopus = 1, Scallop = 2, Shrimp = 3, Crab = 4, Fishhuga = 5 };

  int id() const { return _id; }
  const std::string& priceBase() const { return _priceBase; }
  double multiplPrice() const { return _multiplPrice; }
  double multiplPriceTwo() const { return _multiplPriceTwo; }
  double multiplPriceThree() const { return _multiplPriceThree; }
  int intervalLevelTwo() const { return _intervalLevelTwo; }
  int intervalLevelThree() const { return _intervalLevelThree; }
  const std::string& updateBase() const { return _updateBase; }
  float multiplUpdate() const { return _multiplUpdate; }
  const std::string& pondIcon() const { return _pondIcon; }
  const std::vector<std::string>& priceCoinPond() const { return _priceCoinPond; }
  const std::vector<int>& priceCrystalsPond() const { return _priceCrystalsPond; }
  const std::vector<float>& delayTimerPond() const { return _delayTimerPond; }
  const std::vector<float>& rateX() const { return _rateX; }
  const std::string& spriteIcon() const { return _spriteIcon; }
  const std::string& descriptionFish() const { return _descriptionFish; }
  const std::vector<int>& priceCrystalsFish() const { return _priceCrystalsFish; }
  const std::vector<float>& rateXFish() const { return _rateXFish; }

  // The highest pond renovation level: one less than the coin price table's length.
  int highestPondLevel() const { return static_cast<int>(_priceCoinPond.size()) - 1; }

  std::string ToString() const;  // "InventoryInfo 2 (Octopus)", for the inspector

  std::vector<BonusInventory> bonusInventories;
  NameProduct nameProduct = NameProduct::Fish;

 private:
  friend class InventoryInfoReader;

  int _id = 0;
  std::string _priceBase = "0";
  double _multiplPrice = 1;
  double _multiplPriceTwo = 1;
  double _multiplPriceThree = 1;
  int _intervalLevelTwo = 0;
  int _intervalLevelThree = 0;
  std::string _updateBase = "0";
  float _multiplUpdate = 1;
  std::string _pondIcon;
  std::vector<std::string> _priceCoinPond;
  std::vector<int> _priceCrystalsPond;
  std::vector<float> _delayTimerPond;
  std::vector<float> _rateX;
  std::string _spriteIcon;
  std::string _descriptionFish;
  std::vector<int> _priceCrystalsFish;
  std::vector<float> _rateXFish;
};

std::string_view EnumName(InventoryInfo::NameProduct product);
// The product named `text`, or false when no product has that name.
bool ParseNameProduct(std::string_view text, InventoryInfo::NameProduct& out);

}  // namespace game
