#include "game/economy/bank_ui.hpp"

#include <algorithm>

#include "engine/ui/text.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/economy/scaling_text.hpp"

namespace game {

void BankUI::Start() {
  GlobalEventManager::OnCoinsUpdated().AddListener(this, &BankUI::UpdateCoinsText);
  GlobalEventManager::OnCrystalsUpdated().AddListener(this, &BankUI::UpdateCrystalsText);
  // A negative balance shows as 0 and rises count from 0, so the base starts there too.
  previousCoins_ = std::max(BankData::GetCoins(), eng::BigAmount(0));
  previousCrystals_ = std::max(BankData::GetCrystals(), eng::BigAmount(0));
  // The bases were just set from the same balances, so these first calls draw the labels without
  // reporting the whole balance as a rise.
  UpdateCoinsText();
  UpdateCrystalsText();
}

void BankUI::UpdateCoinsText() {
  const eng::BigAmount coins = std::max(BankData::GetCoins(), eng::BigAmount(0));
  const eng::BigAmount rise = coins - previousCoins_;
  // Taken before the rise goes out: a reward paid inside it is measured from this balance.
  previousCoins_ = coins;
  coinsText->setText(NumberFormatter::FormatBigNumber(coins));
  if (rise > 0) {
    // The counter answers every coin that arrives with a short pulse.
    if (scalingCoinsText) scalingCoinsText->OnScale();
    // The restaurant's opening bar counts the gain before the collection tasks do.
    GlobalEventManager::SendCoinsGained(rise);
    GlobalEventManager::SendCoinCollectionTask(rise);
  }
}

void BankUI::UpdateCrystalsText() {
  const eng::BigAmount crystals = std::max(BankData::GetCrystals(), eng::BigAmount(0));
  const eng::BigAmount rise = crystals - previousCrystals_;
  previousCrystals_ = crystals;
  crystalsText->setText(NumberFormatter::FormatBigNumber(crystals));
  if (rise > 0) GlobalEventManager::SendCrystalsCollectionTask(rise);
}

}  // namespace game
