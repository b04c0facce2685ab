/*
 * Fills one pond's renovation entry from its record and stored level, and carries out the step its
 * button sells. InitializationPond loads the level, prices and factors and ends in
 * ButtonPandActive, which picks the button's look and reports a buyable step to the manager.
 * UpdatePandLevel takes the prices loaded there, stores the next level and sends the events on
 * which the manager refreshes its entries. The level in the store is the one that counts;
 * levelPand_, pandCoin_ and pandCrystals_ are copies renewed by a refresh.
 */
#include "game/ponds/pond_renovation_controller.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/field_text.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/common/instance_face.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/economy/stored_amount.hpp"
#include "game/ponds/pond_renovation_manager.hpp"
#include "game/ponds/stand_formulas.hpp"
#include "game/ponds/task_progress_reports.hpp"

namespace game {
namespace {

// Levels come from the store and may lie anywhere; 64 bits hold the next level of any of them.
template <class T>
bool Inside(const std::vector<T>& table, long long index) {
  return index >= 0 && index < static_cast<long long>(table.size());
}

// The factor of a level, cut to a whole number for display; 0 outside the
// table.
eng::BigAmount WholeFactor(const std::vector<float>& table, long long level) {
  // The range check has to come before the cast below, which would turn a negative level into a
  // huge index. A factor of 2.75 comes out as 2.
  if (!Inside(table, level)) return 0;
  return eng::BigAmount::FromDouble(std::trunc(table[static_cast<std::size_t>(level)]));
}

void SetShown(const eng::Ref<eng::Text>& label, bool shown) {
  if (label) label->gameObject().SetActive(shown);
}

}  // namespace

// InitializationPond leaves the income per cycle alone, so that text is renewed only here and at
// the start of a purchase.
void PondRenovationController::OnEnable() {
  PondRPMS();
}

void PondRenovationController::Start() {
  InitializationPond();
}

void PondRenovationController::InitializationPond() {
  const InventoryInfo& info = *inventoryInfo;
  idPand_ = info.id();
  levelPand_ = world().store().GetInt(LevelKey(), 0);
  const int level = levelPand_;
  spritePond->sprite = info.pondIcon();
  spriteFish->sprite = info.spriteIcon();
  namePandText->setText(std::string(EnumName(info.nameProduct)) + " pond");
  // Names the tier on sale, one above the stored level: 0 gives Tier 1 and 2 gives Tier 3, while 3
  // and up show the record's highest level.
  levelPandText->setText("Tier " +
                         std::to_string(level <= 2 ? level + 1 : info.highestPondLevel()));

  // Prices are indexed by the level being left, so entry 0 pays for the step from 0 to 1. A level
  // outside the table gets a price of 0, so the price alone does not tell that no step is left;
  // ButtonPandActive tests the level for that.
  pandCoin_ = Inside(info.priceCoinPond(), level)
                  ? eng::BigAmount::Parse(info.priceCoinPond()[static_cast<std::size_t>(level)])
                  : eng::BigAmount(0);
  pandCrystals_ = Inside(info.priceCrystalsPond(), level)
                      ? eng::BigAmount(info.priceCrystalsPond()[static_cast<std::size_t>(level)])
                      : eng::BigAmount(0);
  const std::string coins = NumberFormatter::FormatBigNumber(pandCoin_);
  const std::string crystals = NumberFormatter::FormatBigNumber(pandCrystals_);
  pandCoinText->setText(coins);
  pandCoinTextGs->setText(coins);
  pandCrystalsText->setText(crystals);
  pandCrystalsTextGs->setText(crystals);

  xCurrentText->setText("x" + NumberFormatter::FormatBigNumber(WholeFactor(info.rateX(), level)));
  xNextText->setText("x" +
                     NumberFormatter::FormatBigNumber(WholeFactor(info.rateX(), level + 1LL)));

  std::string action;
  if (level <= 0) {
    pandTimer->SetActive(false);
    textInfo->SetActive(false);
    action = "AUTOMATE";
    textNot->SetActive(true);
    textProfit->SetActive(false);
  } else {
    pandTimer->SetActive(true);
    textInfo->SetActive(true);
    const std::vector<float>& cycles = info.delayTimerPond();
    pandTimerText->setText(
        (Inside(cycles, level) ? eng::FloatText(cycles[static_cast<std::size_t>(level)]) : "0") +
        "s");
    action = "RENOVATE";
    textNot->SetActive(false);
    textProfit->SetActive(true);
  }
  pundPurchaseText->setText(action);
  pundPurchaseTextGs->setText(action);
  // Has to come last: it compares the balances with the prices just loaded, and at the highest
  // level it replaces the action text set above with MAX.
  ButtonPandActive();
}

void PondRenovationController::ShowEnabledLook(bool enabled) {
  SetShown(pandCoinText, enabled);
  SetShown(pandCrystalsText, enabled);
  SetShown(pundPurchaseText, enabled);
  SetShown(pandCoinTextGs, !enabled);
  SetShown(pandCrystalsTextGs, !enabled);
  SetShown(pundPurchaseTextGs, !enabled);
}

void PondRenovationController::ButtonPandActive() {
  const bool bought = world().store().GetInt(fishingAreal->name()) == 1;
  if (IsMaxLevelPand()) {
    if (bought && IsAffordable()) {
      pundPurchaseButton->setInteractable(true);
      AddButtonStatePond(1);
      ShowEnabledLook(true);
      spriteButton->sprite = _imageBuy;
    } else {
      pundPurchaseButton->setInteractable(false);
      ShowEnabledLook(false);
      spriteButton->sprite = _imageNot;
    }
  } else {
    pundPurchaseButton->setInteractable(false);
    SetShown(pundPurchaseText, false);
    SetShown(pundPurchaseTextGs, true);
    pundPurchaseTextGs->setText("MAX");
  }
}

bool PondRenovationController::IsAffordable() const {
  return BankData::GetCoins() >= pandCoin_ && BankData::GetCrystals() >= pandCrystals_;
}

// True while a further level is left to buy, false once the highest is reached. It also reads
// levelPand_ afresh from the store.
bool PondRenovationController::IsMaxLevelPand() {
  levelPand_ = world().store().GetInt(LevelKey(), 0);
  return levelPand_ < inventoryInfo->highestPondLevel();
}

const std::string& PondRenovationController::LevelKey() {
  const int id = inventoryInfo->id();
  if (id != levelKeyId_) {
    levelKey_ = keys::PondLevel(id);
    levelKeyId_ = id;
  }
  return levelKey_;
}

void PondRenovationController::AddButtonStatePond(int state) {
  if (renovationManager) renovationManager->AddButtonState(state);
}

// Shows the income of one cycle, which is the stored income per minute over the cycles in a
// minute: 120 a minute at 20 cycles gives 6.
void PondRenovationController::PondRPMS() {
  if (!inventoryInfo || !priceCurrentText) return;
  const int id = inventoryInfo->id();
  const int level = world().store().GetInt(keys::PondLevel(id), 0);
  const eng::BigAmount perMinute = ReadAmount(keys::StandIncomePerMinute(id), "3");
  const std::vector<float>& cycles = inventoryInfo->delayTimerPond();
  // Past the cycle table there is no cycle to divide by; the entry then shows
  // 0.
  const int perCycleCount =
      Inside(cycles, level) ? stand::CyclesPerMinute(cycles[static_cast<std::size_t>(level)]) : 0;
  const eng::BigAmount perCycle = perCycleCount > 0 ? perMinute / perCycleCount : eng::BigAmount(0);
  priceCurrentText->setText(NumberFormatter::FormatBigNumber(perCycle));
}

void PondRenovationController::UpdatePandLevel() {
  PondRPMS();
  // Both payments come before the new level is stored. The coin event has the manager run
  // InitializationPond, which reloads pandCrystals_ by the stored level; with the old level still
  // there, the crystals taken are those of the step being bought and not of the one after it.
  BankData::SetCoins(BankData::GetCoins() - pandCoin_);
  GlobalEventManager::SendCoinsUpdated();
  BankData::SetCrystals(BankData::GetCrystals() - pandCrystals_);
  GlobalEventManager::SendCrystalsUpdated();
  // Offered only below the highest level; a stored level at or past it stays the highest.
  const int stored = world().store().GetInt(keys::PondLevel(idPand_), 0);
  // With a highest level of 3, a stored 1 becomes 2, 3 stays 3 and -5 becomes 0. Clamping before
  // the addition also keeps the largest int from overflowing.
  levelPand_ = std::clamp(stored, -1, inventoryInfo->highestPondLevel() - 1) + 1;
  world().store().SetInt(keys::PondLevel(idPand_), levelPand_);
  world().store().Save();
  MetagameEventManager::SendIdPondRenovation(idPand_, levelPand_,
                                             WholeFactor(inventoryInfo->rateX(), levelPand_));
  MetagameEventManager::SenUpdatedPondRenovation();
  MetagameEventManager::SendActiveArea();
  if (PondRenovationReport* tasks = FaceOf<PondRenovationReport>())
    tasks->PondRenovated(idPand_, levelPand_);
}

void PondRenovationController::SetTextColor(const std::string& hexColor) {
  // Text that does not parse as a colour leaves the label's colour as it was.
  const std::optional<eng::Color> color = eng::Color::ParseHtml(hexColor);
  if (color && pundPurchaseText) pundPurchaseText->setColor(*color);
}

}  // namespace game
