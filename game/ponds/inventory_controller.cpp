#include "game/ponds/inventory_controller.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_int.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/economy/stored_amount.hpp"
#include "game/ponds/auto_click_button.hpp"
#include "game/ponds/pond_keys.hpp"
#include "game/ponds/stand_formulas.hpp"
#include "game/ponds/timer_action.hpp"
#include "game/presentation/play_fx.hpp"
#include "game/tasks/task_manager_upgrades.hpp"

namespace game {
namespace {
constexpr eng::Color kAffordable = eng::Color::White();
constexpr eng::Color kTooExpensive = eng::Color::Red();
constexpr int kStarsInRow = 5;
// Far past any bonus table; a stored level above it reads as it, so an upgrade cannot overflow.
constexpr int kHighestStandLevel = 1'000'000'000;

// A stored level past the content's tables reads the highest level the tables
// hold, so the stand never reads past an array.
float LevelEntry(const std::vector<float>& table, int level) {
  if (table.empty()) return 0;
  const int last = static_cast<int>(table.size()) - 1;
  return table[static_cast<std::size_t>(std::clamp(level, 0, last))];
}
}  // namespace

std::string InventoryController::KeyPrefix() const {
  return gameObject().name() + std::to_string(idInventory);
}

const InventoryInfo& InventoryController::info() const {
  if (idInventory < 0 || idInventory >= static_cast<int>(inventoryInfo.size()) ||
      !inventoryInfo[static_cast<std::size_t>(idInventory)])
    throw std::out_of_range("InventoryController: no stand record for id " +
                            std::to_string(idInventory));
  return *inventoryInfo[static_cast<std::size_t>(idInventory)];
}

void InventoryController::Awake() {
  eng::SettingsStore& store = world().store();
  const std::string counterKey = pond_keys::StandCounter(idInventory);
  if (!store.HasKey(counterKey)) {
    store.SetInt(counterKey, counter);
    store.Save();
  }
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
  MetagameEventManager::OnIdPondRenovation().AddListener(
      this, &InventoryController::RenovationPondInventory);
  MetagameEventManager::OnIdFishRenovation().AddListener(
      this, &InventoryController::RenovationFishInventory);
  Initialize();
  SliderInitialize();
  slider->setValue(world().store().GetFloat(KeyPrefix() + "_SLIDER_VALUE"));
}

void InventoryController::DataInitialize() {
  eng::SettingsStore& store = world().store();
  const InventoryInfo& record = info();
  const std::string prefix = KeyPrefix();
  basePrice = eng::BigAmount::Parse(record.priceBase());
  if (!store.HasKey(prefix + "_SLIDER_VALUE")) {
    slider->setValue(0);
    store.SetFloat(prefix + "_SLIDER_VALUE", 0);
  }
  if (!store.HasKey(prefix + "_N")) store.SetInt(prefix + "_N", 1);
  if (!store.HasKey(prefix + "_PRICE")) store.SetString(prefix + "_PRICE", record.priceBase());
  if (!store.HasKey(prefix + "_STAR")) store.SetInt(prefix + "_STAR", 0);
  if (!store.HasKey(prefix + "_STAR_COLOR")) store.SetInt(prefix + "_STAR_COLOR", 0);
  if (store.HasKey(prefix + "_LEVEL")) {
    levelInventory = store.GetInt(prefix + "_LEVEL");
  } else {
    store.SetInt(prefix + "_LEVEL", levelInventory);
  }
  store.Save();

  // Counts that grow by one are kept to what the tables allow, so no increment can overflow.
  counter = ReadIntIn(store, pond_keys::StandCounter(idInventory), 0,
                      std::numeric_limits<int>::min(), kHighestStandLevel);
  n = store.GetInt(prefix + "_N");
  counterPrice = ReadAmount(prefix + "_PRICE", record.priceBase());
  baseUpdate = eng::BigAmount::Parse(record.updateBase());
  multiplierPrice = record.multiplPrice();
  multiplierUpdate = record.multiplUpdate();
  counterStar = ReadIntIn(store, prefix + "_STAR", 0, 0, kStarsInRow);
  counterColorStar =
      ReadIntIn(store, prefix + "_STAR_COLOR", 0, 0, static_cast<int>(colorStar.size()) - 1);
  CheckRenovationInventory();
}

void InventoryController::CheckRenovationInventory() {
  const InventoryInfo& record = info();
  const int highest = static_cast<int>(record.delayTimerPond().size()) - 1;
  if (levelInventory < 0 || levelInventory > highest)
    world().log().Warning("Stand " + std::to_string(idInventory) + ": pond level " +
                          std::to_string(levelInventory) +
                          " is outside the content tables; the nearest level is used.");
  inventoryDelayTimer = LevelEntry(record.delayTimerPond(), levelInventory);
  rateXInventory = LevelEntry(record.rateX(), levelInventory);
}

void InventoryController::ActiveStartInventory() {
  eng::SettingsStore& store = world().store();
  store.SetInt(pond_keys::StandCounter(idInventory), 1);
  store.Save();
  DataInitialize();
  Initialize();
  SliderInitialize();
  slider->setValue(store.GetFloat(KeyPrefix() + "_SLIDER_VALUE"));
}

void InventoryController::Initialize() {
  const InventoryInfo& record = info();
  levelText->setText("Level " + std::to_string(counter));
  nameInventoryText->setText(std::string(EnumName(record.nameProduct)));
  spriteSliderProducts->sprite = record.spriteIcon();
  CheckUpdateMatch();
  updateInventoryText->setText(NumberFormatter::FormatBigNumber(counterPrice));
  ButtonPurchaseActive();
  StarActive();
  InventoryPopupActive();
}

void InventoryController::CheckUpdateMatch() {
  const std::vector<BonusInventory>& bonuses = info().bonusInventories;
  roundedY = stand::RoundedIncome(counter, multiplierUpdate, rateXInventory, baseUpdate);
  if (n >= 1 && n <= static_cast<int>(bonuses.size())) {
    currentResultUpdate = roundedY * stand::BonusProduct(bonuses, n);
  } else {
    world().log().Warning("Invalid value of 'n' or bonusInventories array is empty.");
  }
  const std::string shown = NumberFormatter::FormatBigNumber(currentResultUpdate);
  priceInventoryText->setText(shown);
  coinButtonText->setText(shown);
  WriteAmountAndSave(pond_keys::StandIncomePerMinute(idInventory),
                     stand::IncomePerMinute(currentResultUpdate, inventoryDelayTimer));
}

void InventoryController::CheckPriceMatch() {
  const InventoryInfo& record = info();
  multiplierPrice = stand::PriceFactor(record, counter);
  counterPrice = stand::UpgradePrice(record, basePrice, counter);
  updateInventoryText->setText(NumberFormatter::FormatBigNumber(counterPrice));
  WriteAmountAndSave(KeyPrefix() + "_PRICE", counterPrice);
}

void InventoryController::SendEventManager() {
  MetagameEventManager::SendActiveArea();
  MetagameEventManager::SendUpdateButtonInventory();
  MetagameEventManager::SendUpdatePurchaseInventory();
  MetagameEventManager::SenUpdatedPondRenovation();
}

void InventoryController::UpdateInventory() {
  BankData::SetCoins(BankData::GetCoins() - counterPrice.Abs());
  GlobalEventManager::SendCoinsUpdated();
  SendEventManager();

  eng::SettingsStore& store = world().store();
  ++counter;
  store.SetInt(pond_keys::StandCounter(idInventory), counter);
  if (TaskManagerUpgrades* tasks = TaskManagerUpgrades::Instance()) {
    world().log().Info(std::to_string(tasks->idInventorTask) + "_TASK ID");
    if (idInventory == tasks->idInventorTask) tasks->UpdateProgress(counter, TaskType::Upgrade);
  }
  slider->setValue(slider->value() + static_cast<float>(counterSlider));
  store.SetFloat(KeyPrefix() + "_SLIDER_VALUE", slider->value());
  store.Save();
  if (slider->value() >= slider->maxValue()) BonusActive();
  CheckPriceMatch();
  Initialize();
}

void InventoryController::SliderInitialize() {
  const std::vector<BonusInventory>& bonuses = info().bonusInventories;
  // A stored index past the table keeps the range it has rather than reading
  // past the table.
  if (n < 0 || n >= static_cast<int>(bonuses.size())) return;
  slider->setMinValue(0);
  slider->setMaxValue(static_cast<float>(bonuses[static_cast<std::size_t>(n)].counterStepBonus));
}

void InventoryController::BonusActive() {
  eng::SettingsStore& store = world().store();
  const std::vector<BonusInventory>& bonuses = info().bonusInventories;
  slider->setValue(0);
  store.SetFloat(KeyPrefix() + "_SLIDER_VALUE", 0);
  store.Save();
  SliderInitialize();
  const int size = static_cast<int>(bonuses.size());
  if (n >= 0 && n < size)
    bonusText->setText("x" + NumberFormatter::FormatBigNumber(
                                 bonuses[static_cast<std::size_t>(n)].xBonusInventory));
  bonusPopup->SetActive(true);
  ++n;
  store.SetInt(KeyPrefix() + "_N", n);
  if (n >= 0 && n < size) {
    BankData::SetCrystals(BankData::GetCrystals() +
                          bonuses[static_cast<std::size_t>(n)].crystalsBonus);
  }
  if (playFxCrystal) playFxCrystal->FxPlay();
  GlobalEventManager::SendCrystalsUpdated();
  StarActive();
  UpdateCounterStar();
  world().log().Info("Exiting BonusActive");
}

void InventoryController::UpdateCounterStar() {
  ++counterStar;
  if (counterStar > kStarsInRow) {
    counterStar = 1;
    IncrementCounterColorStar();
    for (const eng::Ref<eng::Image>& star : bonusStar)
      if (star) star->gameObject().SetActive(false);
  }
  StarActive();
  world().store().SetInt(KeyPrefix() + "_STAR", counterStar);
  world().store().Save();
}

void InventoryController::IncrementCounterColorStar() {
  ++counterColorStar;
  if (counterColorStar >= static_cast<int>(colorStar.size())) counterColorStar = 0;
  world().store().SetInt(KeyPrefix() + "_STAR_COLOR", counterColorStar);
  world().store().Save();
}

void InventoryController::StarActive() {
  const int colours = static_cast<int>(colorStar.size());
  for (std::size_t i = 0; i < bonusStar.size(); ++i) {
    const eng::Ref<eng::Image>& star = bonusStar[i];
    if (!star) continue;
    star->gameObject().SetActive(static_cast<int>(i) < counterStar);
    if (colours > 0)
      star->setColor(
          colorStar[static_cast<std::size_t>(std::clamp(counterColorStar, 0, colours - 1))]);
  }
}

void InventoryController::ButtonPurchaseActive() {
  const eng::BigAmount coins = BankData::GetCoins();
  const int entries = static_cast<int>(info().bonusInventories.size());
  if (n >= entries - 1) {
    statusCoinN->SetActive(false);
    statusMax->SetActive(true);
    autoClickButton->isButtonActive = false;
    autoClickButton->StopHoldRoutine();
    updatePurchase->setInteractable(false);
  } else if (counterPrice > coins) {
    updatePurchase->setInteractable(false);
    updateInventoryText->setColor(kTooExpensive);
    autoClickButton->isButtonActive = false;
    autoClickButton->StopHoldRoutine();
    autoClickButton->RectMovePosition();
  } else {
    updatePurchase->setInteractable(true);
    updateInventoryText->setColor(kAffordable);
    autoClickButton->isButtonActive = true;
  }
}

void InventoryController::InventoryPopupActive() {
  if (!inventoryPopup || inventoryPopup->activeSelf()) return;
  updateButton->SetActive(counterPrice <= BankData::GetCoins());
}

void InventoryController::SendCoin() {
  BankData::SetCoins(BankData::GetCoins() + currentResultUpdate.Abs());
  GlobalEventManager::SendCoinsUpdated();
  SendEventManager();
  Initialize();
  MetagameEventManager::SendCreativesCoin();
}

void InventoryController::RenovationPondInventory(int id, int level, eng::BigAmount /*rateX*/) {
  if (id != idInventory) return;
  levelInventory = level;
  world().store().SetInt(KeyPrefix() + "_LEVEL", levelInventory);
  world().store().Save();
  inventoryFinish->SetActive(false);
  StartRoutine(ShowWorkingPartAfterRenovation());
}

eng::Routine InventoryController::ShowWorkingPartAfterRenovation() {
  co_await eng::Wait(1.0);
  inventoryFinish->SetActive(true);
  CheckRenovationInventory();
  timerAction->InitializationTimer();
  timerAction->StartTimer();
}

void InventoryController::RenovationFishInventory(int /*id*/, int /*level*/) {}

}  // namespace game
