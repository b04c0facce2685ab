#pragma once
// The authored record of one dish: its picture, its price in crystals, its profit factor, and
// what unlocks it (a restaurant level and an open pond).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FoodInfo {
 public:
  // The enumerators are the game's own names: they form stored keys and shown texts.
  enum class NameAreal { Fish = 0, Octopus = 1, Scallop = 2, Shrimp = 3, Crab = 4, Fishhuga = 5 };
  enum class NameFood {
    Kingfish_Steak = 0,
    Grilled_Octopus = 1,
    Nigiri_Sushi = 2,
    Spicy_Fish_Soup = 3,
    Garlic_Shrimp = 4,
    Seafood_Stew = 5,
    Hot_King_Prawns = 6,
    Salmon_Sushi_Roll = 7,
    Steamed_Mussels = 8
  };
  static constexpr int kNameFoodCount = 9;
  static constexpr int kNameArealCount = 6;

  int id() const { return _id; }
  const std::string& spriteFood() const { return _spriteFood; }
  const std::string& iconFish() const { return _iconFish; }
  const std::string& iconFishGs() const { return _iconFishGs; }
  const std::string& iconStar() const { return _iconStar; }
  const std::string& iconStarGs() const { return _iconStarGs; }
  std::int64_t priceFood() const { return _priceFood; }
  int profit() const { return _profit; }
  int levelRestr() const { return _levelRestr; }
  int levelPand() const { return _levelPand; }

  std::string ToString() const;  // "FoodInfo 1 Kingfish_Steak"

  NameAreal _arealName = NameAreal::Fish;
  NameFood _foodName = NameFood::Kingfish_Steak;

 private:
  friend class FoodInfoReader;

  int _id = 0;
  std::string _spriteFood;
  std::string _iconFish;
  std::string _iconFishGs;
  std::string _iconStar;
  std::string _iconStarGs;
  std::int64_t _priceFood = 0;
  int _profit = 1;
  int _levelRestr = 0;
  int _levelPand = 1;
};

using FoodInfoRef = std::shared_ptr<const FoodInfo>;

std::string_view EnumName(FoodInfo::NameAreal name);
std::string_view EnumName(FoodInfo::NameFood name);
std::optional<FoodInfo::NameAreal> NameArealFromText(std::string_view text);
std::optional<FoodInfo::NameFood> NameFoodFromText(std::string_view text);
// What the menu shows: the name with every underscore a space ("Kingfish Steak").
std::string ShownFoodName(FoodInfo::NameFood name);
// The dish's bought flag: "Kingfish_Steak1_status".
std::string DishKey(const FoodInfo& info);

std::string FieldTextOf(const FoodInfoRef& info);

}  // namespace game
