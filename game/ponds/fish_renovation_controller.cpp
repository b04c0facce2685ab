/*
 * Keeps one fish level in the settings store under the object's name and draws it, with its price
 * and profit factor, in a list row and a popup. InitializationFish rereads the level and redraws
 * everything, while RenovationFish takes the crystals, stores the next level, redraws and only
 * then sends the events.
 */
#include "game/ponds/fish_renovation_controller.hpp"

#include "engine/core/field_text.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"

namespace game {

// The level is written only when the key is missing, so the field's default of 1 cannot replace a
// level stored earlier.
void FishRenovationController::Start() {
  idFish_ = inventoryInfo->id();
  eng::SettingsStore& store = world().store();
  const std::string& key = gameObject().name();
  if (store.HasKey(key)) {
    levelFish_ = store.GetInt(key);
  } else {
    store.SetInt(key, levelFish_);
    store.Save();
  }
  InitializationFish();
}

// The table is indexed by the level held now: entry 1 is the price of going from level 1 to 2.
int FishRenovationController::PriceOfLevel(int level) const {
  const std::vector<int>& prices = inventoryInfo->priceCrystalsFish();
  // A stored level past the table costs nothing to show and can never be bought
  // past 10.
  return level >= 0 && level < static_cast<int>(prices.size())
             ? prices[static_cast<std::size_t>(level)]
             : 0;
}

void FishRenovationController::InitializationFish() {
  const InventoryInfo& info = *inventoryInfo;
  // The list rebuilds entries that have not started yet (their popup is
  // closed); they show their stored level all the same.
  idFish_ = info.id();
  if (world().store().HasKey(gameObject().name()))
    levelFish_ = world().store().GetInt(gameObject().name());
  const std::string pond = "Pond " + std::to_string(idFish_);
  const std::string product(EnumName(info.nameProduct));
  const std::string level = "lv." + std::to_string(levelFish_);
  spriteFish->sprite = info.spriteIcon();
  namePondText->setText(pond);
  nameFishText->setText(product);
  levelFishText->setText(level);

  spriteFishPopup->sprite = info.spriteIcon();
  namePondTextPopup->setText(pond);
  nameFishTextPopup->setText(product);
  levelFishTextPopup->setText(level);
  descriptionTextPopup->setText(info.descriptionFish());
  priceFishTextPopup->setText(NumberFormatter::FormatBigNumber(PriceOfLevel(levelFish_)));
  // The factor is looked up by the level held now, like the price; a level outside the table shows
  // "x0".
  const std::vector<float>& factors = info.rateXFish();
  profitFishTextPopup->setText("x" +
                               (levelFish_ >= 0 && levelFish_ < static_cast<int>(factors.size())
                                    ? eng::FloatText(factors[static_cast<std::size_t>(levelFish_)])
                                    : std::string("0")));

  for (const eng::Ref<eng::Slider>& slider : {sliderFishList, sliderFishPopup}) {
    slider->setMinValue(static_cast<float>(currentMinValue));
    slider->setMaxValue(static_cast<float>(currentMaxValue));
    slider->setValue(static_cast<float>(levelFish_));
  }

  const bool top = levelFish_ >= currentMaxValue;
  if (priceFishIcon) priceFishIcon->SetActive(!top);
  if (!top) {
    // IsAffordableFish also refreshes fishCrystals_, so it has to run before that price is written
    // on the button.
    const bool affordable = IsAffordableFish();
    renovationrFishButton->setInteractable(affordable);
    textFishButton->setText(NumberFormatter::FormatBigNumber(fishCrystals_));
    textFishButton->setColor(affordable ? eng::Color::White() : eng::Color::Red());
  } else {
    renovationrFishButton->setInteractable(false);
    textFishButton->setText("MAX");
  }
}

bool FishRenovationController::IsAffordableFish() {
  fishCrystals_ = PriceOfLevel(levelFish_);
  return BankData::GetCrystals() >= fishCrystals_;
}

// The price is read before the level rises, since it is looked up by the old level: going from 3
// to 4 costs entry 3. The events go out last, so a listener that rereads the store finds the new
// level.
void FishRenovationController::RenovationFish() {
  fishCrystals_ = PriceOfLevel(levelFish_);
  BankData::SetCrystals(BankData::GetCrystals() - fishCrystals_);
  GlobalEventManager::SendCrystalsUpdated();
  ++levelFish_;
  world().store().SetInt(gameObject().name(), levelFish_);
  world().store().Save();
  InitializationFish();
  MetagameEventManager::SendIdFishRenovation(idFish_, levelFish_);
  MetagameEventManager::SenUpdatedFishRenovation();
}

}  // namespace game
