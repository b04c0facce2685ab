/*
 * Changes the stored coin and crystal balances by whole amounts and shows them on optional labels.
 * Each change reads the balance through BankData, writes the new one, announces it, then redraws
 * this component's own labels. Bank adds no listener itself, so a balance changed elsewhere
 * appears here only at the next redraw.
 */
#include "game/economy/bank.hpp"

#include <limits>

#include "engine/ui/text.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/scaling_text.hpp"
#include "game/economy/short_number_text.hpp"

namespace game {
namespace {
// The display is 32-bit; balances beyond it show as the largest value rather than wrapping.
std::int32_t Clamped(const eng::BigAmount& value) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  // The range is checked on the big amount, before narrowing: 3000000000 returns 2147483647.
  if (value < eng::BigAmount(lo)) return lo;
  if (value > eng::BigAmount(hi)) return hi;
  return static_cast<std::int32_t>(value.ToInt64());
}
}  // namespace

std::string Bank::FormatBigNumber(std::int32_t number) {
  return ShortNumberText(number, {"k", "m", "b"});
}

void Bank::Start() {
  ShowCoins();
  ShowCrystals();
}

void Bank::AddCoins(std::int32_t amount) {
  // Stored before the event goes out, because BankUI's listener reads the balance again to work
  // out the rise.
  BankData::SetCoins(BankData::GetCoins() + amount);
  GlobalEventManager::SendCoinsUpdated();
  ShowCoins();
}

void Bank::SpendCoins(std::int32_t amount) {
  BankData::SetCoins(BankData::GetCoins() - amount);
  GlobalEventManager::SendCoinsUpdated();
  ShowCoins();
}

void Bank::AddCrystals(std::int32_t amount) {
  BankData::SetCrystals(BankData::GetCrystals() + amount);
  GlobalEventManager::SendCrystalsUpdated();
  ShowCrystals();
}

void Bank::SpendCrystals(std::int32_t amount) {
  BankData::SetCrystals(BankData::GetCrystals() - amount);
  GlobalEventManager::SendCrystalsUpdated();
  ShowCrystals();
}

void Bank::ShowCoins() {
  if (coinsText) coinsText->setText(FormatBigNumber(Clamped(BankData::GetCoins())));
  // Runs at start and after spending too, not just after a gain.
  if (scalingCoinsText) scalingCoinsText->OnScale();
}

void Bank::ShowCrystals() {
  if (crystalsText) crystalsText->setText(FormatBigNumber(Clamped(BankData::GetCrystals())));
  if (scalingCrystalsText) scalingCrystalsText->OnScale();
}

}  // namespace game
