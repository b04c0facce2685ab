#pragma once
// The authored record of one pond: its id, pictures and purchase price.

#include <string>
#include <string_view>

namespace game {

class FishingAreaInfo {
 public:
  enum class NameAreal { Fish = 0, Octopus = 1, Scallop = 2, Shrimp = 3, Crab = 4, Fishhuga = 5 };

  int id() const { return _id; }
  const std::string& sprite() const { return _spriteIcon; }
  const std::string& iconFish() const { return _iconFish; }
  const std::string& priceAreal() const { return _priceAreal; }

  std::string ToString() const;  // "FishingAreaInfo 1", for the inspector

  NameAreal _arealName = NameAreal::Fish;

 private:
  friend class FishingAreaInfoReader;

  int _id = 0;
  std::string _spriteIcon;
  std::string _iconFish;
  std::string _priceAreal = "0";
};

std::string_view EnumName(FishingAreaInfo::NameAreal name);

}  // namespace game
