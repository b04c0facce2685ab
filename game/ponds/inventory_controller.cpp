/*
 * Runs a stand's economy: each upgrade takes coins, raises the level and fills a bonus bar, and
 * each full bar moves the bonus step on, pays crystals and adds a star. Price and income are
 * worked out again from the level, the bonus step and the pond's renovation level, then written to
 * the labels and the store. A bought stand loads its numbers in Awake, while a new one loads them
 * when ActiveStartInventory runs. Coin changes are announced by events that reach every stand, and
 * their handlers read the bank again, so the balance must be set before the events go out.
 */
#include "game/ponds/inventory_controller.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/instance_face.hpp"
#include "game/common/saturating.hpp"
#include "game/common/stored_int.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/economy/stored_amount.hpp"
#include "game/ponds/auto_click_button.hpp"
#include "game/ponds/stand_formulas.hpp"
#include "game/ponds/task_progress_reports.hpp"
#include "game/ponds/timer_action.hpp"
#include "game/presentation/play_fx.hpp"

namespace game {
namespace {
constexpr eng::Color kAffordable = eng::Color::White();
constexpr eng::Color kTooExpensive = eng::Color::Red();
// Keeps the star count between 0 and 5; the sixth star starts a new row in the next colour.
constexpr int kStarsInRow = 5;
// Far past any bonus table; a stored level above it reads as it, so an upgrade cannot overflow.
constexpr int kHighestStandLevel = 1'000'000'000;

// A stored level past the content's tables reads the highest level the tables
// hold, so the stand never reads past an array.
float LevelEntry(const std::vector<float>& table, int level) {
  // An empty table gives 0, and a negative level reads the first entry. With three entries, level
  // 7 reads entry 2.
  if (table.empty()) return 0;
  const int last = static_cast<int>(table.size()) - 1;
  return table[static_cast<std::size_t>(std::clamp(level, 0, last))];
}
}  // namespace

// The object's name is part of the stored keys, so renaming the panel object cuts the stand off
// from its saved price, stars and bonus step. The level counter is the exception: its key uses the
// id alone.
std::string InventoryController::KeyPrefix() const {
  return gameObject().name() + std::to_string(idInventory);
}

std::string InventoryController::StoredKey(std::string_view suffix) const {
  return keys::StandKey(KeyPrefix(), suffix);
}

// Throws for an id outside the list and for an empty slot. Start reaches this through Initialize
// even for a stand not yet bought, so each stand needs its record from the beginning.
const InventoryInfo& InventoryController::info() const {
  if (idInventory < 0 || idInventory >= static_cast<int>(inventoryInfo.size()) ||
      !inventoryInfo[static_cast<std::size_t>(idInventory)])
    throw std::out_of_range("InventoryController: no stand record for id " +
                            std::to_string(idInventory));
  return *inventoryInfo[static_cast<std::size_t>(idInventory)];
}

void InventoryController::Awake() {
  eng::SettingsStore& store = world().store();
  const std::string counterKey = keys::StandCounter(idInventory);
  if (!store.HasKey(counterKey)) {
    store.SetInt(counterKey, counter_);
    store.Save();
  }
  // A nonzero counter means the stand has been bought. Otherwise only the purchase side is shown,
  // and no stand keys are created until ActiveStartInventory.
  if (store.GetInt(counterKey) != 0) {
    inventoryStart->SetActive(false);
    inventoryFinish->SetActive(true);
    DataInitialize();
  } else {
    inventoryStart->SetActive(true);
    inventoryFinish->SetActive(false);
  }
}

void InventoryController::Start() {
  MetagameEventManager::OnUpdateButtonInventory().AddListener(
      this, &InventoryController::InventoryPopupActive);
  MetagameEventManager::OnUpdatePurchaseInventory().AddListener(
      this, &InventoryController::ButtonPurchaseActive);
  MetagameEventManager::OnOfflineEarnings().AddListener(this,
                                                        &InventoryController::ButtonPurchaseActive);
  // Every coin change, tips too: the upgrade button lights up the moment the player can pay.
  GlobalEventManager::OnCoinsUpdated().AddListener(*this, [this] {
    // A stand not yet bought has level 0 and ignores plain coin changes.
    if (counter_ > 0) ButtonPurchaseActive();
  });
  MetagameEventManager::OnIdPondRenovation().AddListener(
      this, &InventoryController::RenovationPondInventory);
  MetagameEventManager::OnIdFishRenovation().AddListener(
      this, &InventoryController::RenovationFishInventory);
  // Awake has already loaded the numbers of a bought stand, so the labels can be filled here. The
  // bar gets its range before its stored value.
  Initialize();
  SliderInitialize();
  slider->setValue(world().store().GetFloat(StoredKey(keys::kStandSliderSuffix)));
}

// Fills in the missing keys first and then reads them all back, so a new stand and a saved one
// take the same path. It can run again without resetting progress. A pond level already stored by
// a renovation is kept as well.
void InventoryController::DataInitialize() {
  eng::SettingsStore& store = world().store();
  const InventoryInfo& record = info();
  basePrice_ = eng::BigAmount::Parse(record.priceBase());
  const std::string sliderKey = StoredKey(keys::kStandSliderSuffix);
  if (!store.HasKey(sliderKey)) {
    slider->setValue(0);
    store.SetFloat(sliderKey, 0);
  }
  // The other keys of a stand bought for the first time; a key that is there is kept.
  const std::pair<std::string_view, eng::StoredValue> firstValues[] = {
      {keys::kStandNSuffix, std::int32_t{1}},
      {keys::kStandPriceSuffix, record.priceBase()},
      {keys::kStandStarSuffix, std::int32_t{0}},
      {keys::kStandStarColorSuffix, std::int32_t{0}},
      {keys::kStandLevelSuffix, std::int32_t{levelInventory_}},
  };
  for (const auto& [suffix, value] : firstValues) {
    const std::string key = StoredKey(suffix);
    if (!store.HasKey(key)) store.Set(key, value);
  }
  levelInventory_ = store.GetInt(StoredKey(keys::kStandLevelSuffix));
  store.Save();

  // Counts that grow by one are kept to what the tables allow, so no increment can overflow.
  counter_ = ReadIntIn(store, keys::StandCounter(idInventory), 0, std::numeric_limits<int>::min(),
                       kHighestStandLevel);
  // Read without limits, unlike the counters around it, so code that uses it as an index must
  // check it against the bonus table first.
  n_ = store.GetInt(StoredKey(keys::kStandNSuffix));
  counterPrice_ = ReadAmount(StoredKey(keys::kStandPriceSuffix), record.priceBase());
  baseUpdate_ = eng::BigAmount::Parse(record.updateBase());
  multiplierPrice_ = record.multiplPrice();
  multiplierUpdate_ = record.multiplUpdate();
  counterStar_ = ReadIntIn(store, StoredKey(keys::kStandStarSuffix), 0, 0, kStarsInRow);
  counterColorStar_ = ReadIntIn(store, StoredKey(keys::kStandStarColorSuffix), 0, 0,
                                static_cast<int>(colorStar.size()) - 1);
  // Needs levelInventory_, which was read from the store above.
  CheckRenovationInventory();
}

// Turns the pond level into the cycle time and the income rate. The warning looks at the delay
// table alone, while each table is limited by its own length: with four delays, level 6 logs the
// warning and uses entry 3.
void InventoryController::CheckRenovationInventory() {
  const InventoryInfo& record = info();
  const int highest = static_cast<int>(record.delayTimerPond().size()) - 1;
  if (levelInventory_ < 0 || levelInventory_ > highest)
    world().log().Warning("Stand " + std::to_string(idInventory) + ": pond level " +
                          std::to_string(levelInventory_) +
                          " is outside the content tables; the nearest level is used.");
  inventoryDelayTimer_ = LevelEntry(record.delayTimerPond(), levelInventory_);
  rateXInventory_ = LevelEntry(record.rateX(), levelInventory_);
}

// The level 1 must be in the store before DataInitialize, which reads counter_ back from there; in
// the other order the new stand would stay at level 0. No coins are taken here.
void InventoryController::ActiveStartInventory() {
  eng::SettingsStore& store = world().store();
  store.SetInt(keys::StandCounter(idInventory), 1);
  store.Save();
  DataInitialize();
  Initialize();
  SliderInitialize();
  slider->setValue(store.GetFloat(StoredKey(keys::kStandSliderSuffix)));
}

// Refreshes the whole panel, not only at the start: it also runs after each upgrade and each
// payout. It shows counterPrice_ as it stands, so after a level change CheckPriceMatch has to run
// first. Income, by contrast, is worked out again here.
void InventoryController::Initialize() {
  const InventoryInfo& record = info();
  levelText->setText("Level " + std::to_string(counter_));
  nameInventoryText->setText(std::string(EnumName(record.nameProduct)));
  spriteSliderProducts->sprite = record.spriteIcon();
  CheckUpdateMatch();
  updateInventoryText->setText(NumberFormatter::FormatBigNumber(counterPrice_));
  ButtonPurchaseActive();
  StarActive();
  InventoryPopupActive();
}

// Income per cycle is the rounded base income for the level and rate, times the product of the
// bonuses for n_. If n_ is out of range, the previous result stays and is still shown and stored.
// The per-minute figure is saved under a key that needs only the stand id.
void InventoryController::CheckUpdateMatch() {
  const std::vector<BonusInventory>& bonuses = info().bonusInventories;
  roundedY_ = stand::RoundedIncome(counter_, multiplierUpdate_, rateXInventory_, baseUpdate_);
  if (n_ >= 1 && n_ <= static_cast<int>(bonuses.size())) {
    currentResultUpdate_ = roundedY_ * stand::BonusProduct(bonuses, n_);
  } else {
    world().log().Warning("Invalid value of 'n' or bonusInventories array is empty.");
  }
  const std::string shown = NumberFormatter::FormatBigNumber(currentResultUpdate_);
  priceInventoryText->setText(shown);
  coinButtonText->setText(shown);
  WriteAmountAndSave(keys::StandIncomePerMinute(idInventory),
                     stand::IncomePerMinute(currentResultUpdate_, inventoryDelayTimer_));
}

// The price is worked out from the base price and the level rather than from the last price, so
// repeated calls at one level give the same result. It is stored because DataInitialize reads it
// back instead of computing it.
void InventoryController::CheckPriceMatch() {
  const InventoryInfo& record = info();
  multiplierPrice_ = stand::PriceFactor(record, counter_);
  counterPrice_ = stand::UpgradePrice(record, basePrice_, counter_);
  updateInventoryText->setText(NumberFormatter::FormatBigNumber(counterPrice_));
  WriteAmountAndSave(StoredKey(keys::kStandPriceSuffix), counterPrice_);
}

// Makes ponds and stands compare their prices with the bank again, this stand included. Call it
// after SetCoins, or the buttons are set from the old balance.
void InventoryController::SendEventManager() {
  MetagameEventManager::SendActiveArea();
  MetagameEventManager::SendUpdateButtonInventory();
  MetagameEventManager::SendUpdatePurchaseInventory();
  MetagameEventManager::SenUpdatedPondRenovation();
}

// The price is not compared with the balance here; ButtonPurchaseActive does that by disabling the
// button. The events go out while the old price and level are still in place, so the closing
// Initialize is what sets this stand's own button for the new price.
void InventoryController::UpdateInventory() {
  // Abs keeps a negative price from adding coins.
  BankData::SetCoins(BankData::GetCoins() - counterPrice_.Abs());
  GlobalEventManager::SendCoinsUpdated();
  SendEventManager();

  eng::SettingsStore& store = world().store();
  counter_ = Incremented(counter_);
  store.SetInt(keys::StandCounter(idInventory), counter_);
  if (StandUpgradeReport* tasks = FaceOf<StandUpgradeReport>())
    tasks->StandUpgraded(idInventory, counter_);
  slider->setValue(slider->value() + static_cast<float>(counterSlider));
  store.SetFloat(StoredKey(keys::kStandSliderSuffix), slider->value());
  store.Save();
  // With a range of 10 and one step per upgrade, the upgrade that moves the bar from 9 to 10 earns
  // the bonus. This must come before Initialize, whose income depends on the n_ that BonusActive
  // raises.
  if (slider->value() >= slider->maxValue()) BonusActive();
  CheckPriceMatch();
  Initialize();
}

// The range is the number of bar steps that entry n_ asks for, so the result depends on whether n_
// has already moved on.
void InventoryController::SliderInitialize() {
  const std::vector<BonusInventory>& bonuses = info().bonusInventories;
  // A stored index past the table keeps the range it has rather than reading
  // past the table.
  if (n_ < 0 || n_ >= static_cast<int>(bonuses.size())) return;
  slider->setMinValue(0);
  slider->setMaxValue(static_cast<float>(bonuses[static_cast<std::size_t>(n_)].counterStepBonus));
}

// Handles a full bar. Going from step 1 to step 2, the popup shows the multiplier of entry 1, and
// the crystals come from entry 2, because n_ is raised between the two. Moving the increment would
// change which entry is shown or paid.
void InventoryController::BonusActive() {
  eng::SettingsStore& store = world().store();
  const std::vector<BonusInventory>& bonuses = info().bonusInventories;
  slider->setValue(0);
  store.SetFloat(StoredKey(keys::kStandSliderSuffix), 0);
  store.Save();
  SliderInitialize();
  const int size = static_cast<int>(bonuses.size());
  if (n_ >= 0 && n_ < size)
    bonusText->setText("x" + NumberFormatter::FormatBigNumber(
                                 bonuses[static_cast<std::size_t>(n_)].xBonusInventory));
  bonusPopup->SetActive(true);
  n_ = Incremented(n_);
  // Only set here; the Save at the end of UpdateCounterStar writes it out.
  store.SetInt(StoredKey(keys::kStandNSuffix), n_);
  if (n_ >= 0 && n_ < size) {
    // Past the last entry there are no crystals to add, though the star is still counted.
    BankData::SetCrystals(BankData::GetCrystals() +
                          bonuses[static_cast<std::size_t>(n_)].crystalsBonus);
  }
  if (playFxCrystal) playFxCrystal->FxPlay();
  GlobalEventManager::SendCrystalsUpdated();
  StarActive();
  UpdateCounterStar();
  world().log().Info("Exiting BonusActive");
}

// From five stars the count would become 6, so it goes back to 1 and the colour moves on. The
// colour has to change before StarActive, which then lights the first star in the new colour.
void InventoryController::UpdateCounterStar() {
  counterStar_ = Incremented(counterStar_);
  if (counterStar_ > kStarsInRow) {
    counterStar_ = 1;
    IncrementCounterColorStar();
    for (const eng::Ref<eng::Image>& star : bonusStar)
      if (star) star->gameObject().SetActive(false);
  }
  StarActive();
  world().store().SetInt(StoredKey(keys::kStandStarSuffix), counterStar_);
  world().store().Save();
}

// Wraps to the first colour after the last: with three colours, index 2 is followed by 0. An empty
// list gives 0 too.
void InventoryController::IncrementCounterColorStar() {
  counterColorStar_ = Incremented(counterColorStar_);
  if (counterColorStar_ >= static_cast<int>(colorStar.size())) counterColorStar_ = 0;
  world().store().SetInt(StoredKey(keys::kStandStarColorSuffix), counterColorStar_);
  world().store().Save();
}

// Lights the first counterStar_ images, so a count of 2 shows images 0 and 1. Hidden stars are
// coloured as well, and an empty colour list leaves their colours alone.
void InventoryController::StarActive() {
  const int colours = static_cast<int>(colorStar.size());
  for (std::size_t i = 0; i < bonusStar.size(); ++i) {
    const eng::Ref<eng::Image>& star = bonusStar[i];
    if (!star) continue;
    star->gameObject().SetActive(static_cast<int>(i) < counterStar_);
    if (colours > 0)
      star->setColor(
          colorStar[static_cast<std::size_t>(std::clamp(counterColorStar_, 0, colours - 1))]);
  }
}

// Adds the rest of the current bar to the later bars up to the top step, which is the last index.
// Take five entries, n_ at 1, the bar at 4 of 10, and steps of 10, 20 and 15 for entries 1 to 3.
// With one bar step per upgrade that gives 6, then min(20, 10) = 10, then min(15, 20) = 15, so 31
// in all.
int InventoryController::UpgradesLeft() const {
  const std::vector<BonusInventory>& bonuses = info().bonusInventories;
  const int entries = static_cast<int>(bonuses.size());
  if (counter_ <= 0 || n_ < 0 || n_ >= entries - 1) return 0;
  // At least 1, since the sums below divide by it.
  const int perUpgrade = std::max(counterSlider, 1);
  const auto step = [&](int k) { return bonuses[static_cast<std::size_t>(k)].counterStepBonus; };
  // Before its first frame the bar has not read its range and value yet: the store has them.
  const float toFill =
      started() && slider
          ? slider->maxValue() - slider->value()
          : float(step(n_)) - world().store().GetFloat(StoredKey(keys::kStandSliderSuffix), 0);
  // A partly used upgrade counts as a whole one, here and in the loop: a bar of 10 with 3 steps
  // per upgrade takes 4. A bar already past its end counts as 0.
  long long left = std::max(0LL, static_cast<long long>(std::ceil(toFill / float(perUpgrade))));
  // The bar's range is set before the step index moves on, so a later step takes the upgrades of
  // its own entry or of the one before it: the smaller of the two is sure.
  for (int k = n_ + 1; k <= entries - 2; ++k)
    left += (std::min(step(k), step(k - 1)) + perUpgrade - 1) / perUpgrade;
  // The sum is kept in a wider type and cut to the int range at the end, so long tables cannot
  // overflow the result.
  return static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max()));
}

// Chooses one of three states: top reached, too expensive, or affordable. The top comes first,
// because there the price no longer matters: with five entries it is reached at n_ = 4. An empty
// bonus table counts as the top as well. Coins equal to the price are enough.
void InventoryController::ButtonPurchaseActive() {
  const eng::BigAmount coins = BankData::GetCoins();
  const int entries = static_cast<int>(info().bonusInventories.size());
  if (n_ >= entries - 1) {
    statusCoinN->SetActive(false);
    statusMax->SetActive(true);
    autoClickButton->SetButtonActive(false);
    updatePurchase->setInteractable(false);
  } else if (counterPrice_ > coins) {
    updatePurchase->setInteractable(false);
    updateInventoryText->setColor(kTooExpensive);
    autoClickButton->SetButtonActive(false);
    autoClickButton->RectMovePosition();
  } else {
    updatePurchase->setInteractable(true);
    updateInventoryText->setColor(kAffordable);
    autoClickButton->SetButtonActive(true);
  }
}

// Sets the upgrade marker only while the popup exists and is closed; while it is open, the marker
// keeps its last state.
void InventoryController::InventoryPopupActive() {
  if (!inventoryPopup || inventoryPopup->activeSelf()) return;
  updateButton->SetActive(counterPrice_ <= BankData::GetCoins());
}

// Pays one cycle at the income last worked out, then Initialize computes it again. A rate changed
// by a renovation therefore counts from the next calculation, not in this payout.
void InventoryController::SendCoin() {
  BankData::SetCoins(BankData::GetCoins() + currentResultUpdate_.Abs());
  GlobalEventManager::SendCoinsUpdated();
  SendEventManager();
  Initialize();
  MetagameEventManager::SendCreativesCoin();
}

// Stand and pond share one id, so only the renovated pond's stand reacts. The level is saved at
// once, while the cycle time and rate change after the wait in the routine.
void InventoryController::RenovationPondInventory(int id, int level, eng::BigAmount /*rateX*/) {
  if (id != idInventory) return;
  levelInventory_ = level;
  world().store().SetInt(StoredKey(keys::kStandLevelSuffix), levelInventory_);
  world().store().Save();
  inventoryFinish->SetActive(false);
  StartRoutine(ShowWorkingPartAfterRenovation());
}

eng::Routine InventoryController::ShowWorkingPartAfterRenovation() {
  co_await eng::Wait(1.0);
  inventoryFinish->SetActive(true);
  // Reads the new cycle time into inventoryDelayTimer_ before the timer is set up and started
  // again.
  CheckRenovationInventory();
  timerAction->InitializationTimer();
  timerAction->StartTimer();
}

void InventoryController::RenovationFishInventory(int /*id*/, int /*level*/) {}

}  // namespace game
