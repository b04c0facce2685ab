#include "game/economy/offline_earnings.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/economy/stored_amount.hpp"
#include "game/economy/stored_time.hpp"

namespace game {
namespace {

constexpr int kTutorialFinished = 100;

}  // namespace

void OfflineEarnings::Start() {
  eng::SettingsStore& store = world().store();
  // An offer left on the screen when the game was closed is offered again; the absence up to
  // that moment is in it, so only the time since then is added.
  const bool kept = store.HasKey(keys::kOfflineOpenOffer);
  const eng::BigAmount keptOffer =
      kept ? ReadAmount(keys::kOfflineOpenOffer, "0") : eng::BigAmount(0);
  bool longEnough = false;
  if (!store.HasKey(keys::kLastExitTime)) {
    if (!kept) panelOfflineEarnings->SetActive(false);
    world().log().Info("Игра запускается впервые или данные о выходе отсутствуют.");
  } else {
    // A text that does not parse ends the start here: nothing is offered or paid.
    const eng::TimePoint exit = ReadStoredTime(keys::kLastExitTime);
    const auto away = world().clock().UtcNow() - exit;
    minutesPassed_ = std::chrono::duration<double, std::ratio<60>>(away).count();
    world().log().Info(fmt::format("Пользователь был вне игры {} минут", minutesPassed_));
    // A clock that went backwards gives negative minutes, which pay nothing.
    longEnough = minutesPassed_ >= minTime;
    if (!longEnough) {
      world().log().Info("Недостаточно времени для начисления награды.");
      if (!kept) {
        panelOfflineEarnings->SetActive(false);
        PurchaseEarnings();
        return;
      }
    }
  }
  if (longEnough || !kept) {
    CountingEarnings();
  } else {
    earningsCaunt_ = 0;  // too short to add to the kept offer
    profitRestaurantLong_ = 0;
  }
  earningsCaunt_ += keptOffer;
  earningsText->setText(NumberFormatter::FormatBigNumber(earningsCaunt_));
  // Shown only once the amount is known, so a malformed income text never shows a stale offer.
  if (longEnough || kept) {
    panelOfflineEarnings->SetActive(true);
    offerOpen_ = true;
  } else {
    panelOfflineEarnings->SetActive(false);
  }
}

double OfflineEarnings::CalculateRewardPercentage(double minutes) const {
  if (minutes <= FULL_REWARD_MINUTES) return FULL_REWARD_PERCENT;
  if (minutes <= REDUCED_REWARD_MINUTES) return REDUCED_REWARD_PERCENT;
  return MIN_REWARD_PERCENT;
}

eng::BigAmount OfflineEarnings::RewardedMinutesPercent(const eng::BigAmount& wholeMinutes) const {
  // Like tax brackets: each minute at the factor of its place in the absence, so a longer
  // absence never pays less than a shorter one.
  struct Tier {
    eng::BigAmount end;  // minutes; the last tier has no end
    bool open;
  };
  const std::array<Tier, 3> tiers{
      {{FULL_REWARD_MINUTES, false}, {REDUCED_REWARD_MINUTES, false}, {0, true}}};
  eng::BigAmount total = 0;
  eng::BigAmount from = 0;
  for (const Tier& tier : tiers) {
    const eng::BigAmount to = tier.open ? wholeMinutes : std::min(wholeMinutes, tier.end);
    if (to <= from) break;
    const double factor = CalculateRewardPercentage((from + 1).ToDouble());
    total += (to - from) * static_cast<std::int64_t>(std::lround(factor * 100));
    from = to;
  }
  return total;
}

void OfflineEarnings::CountingEarnings() {
  const eng::BigAmount minutes = eng::BigAmount::FromDouble(minutesPassed_);
  const eng::BigAmount percentMinutes = RewardedMinutesPercent(minutes);
  const eng::BigAmount stands = ReadAmount(keys::kMeanIncomePerMinute, "0") * percentMinutes / 100;
  profitRestaurantLong_ = 0;
  if (world().store().GetInt(keys::kRestaurantLevel) != 0) {
    profitRestaurantLong_ =
        ReadAmount(keys::kRestaurantIncomePerMinute, "0") / 2 * percentMinutes / 100;
  }
  earningsCaunt_ = stands + profitRestaurantLong_;
  earningsText->setText(NumberFormatter::FormatBigNumber(earningsCaunt_));
}

void OfflineEarnings::PurchaseEarnings() {
  const eng::BigAmount paid = earningsCaunt_;
  BankData::SetCoins(BankData::GetCoins() + paid);
  // Cleared before anyone hears of it: a second call, or a listener that fails, pays nothing.
  earningsCaunt_ = 0;
  offerOpen_ = false;
  GlobalEventManager::SendCoinsUpdated();
  eng::SettingsStore& store = world().store();
  store.DeleteKey(keys::kOfflineOpenOffer);
  store.SetInt(keys::kRewardGiven, 1);
  // The absence is accounted for up to now: if the game dies before its next pause or quit,
  // the next start does not pay the same minutes again.
  WriteExitTime();
  store.Save();
  MetagameEventManager::SendnOfflineEarnings();
}

void OfflineEarnings::WriteExitTime() {
  world().store().SetString(keys::kLastExitTime, eng::FormatTime(world().clock().UtcNow()));
}

void OfflineEarnings::OnApplicationPause(bool paused) {
  if (!paused) {
    world().log().Info("Игра возвращена из паузы.");
    return;
  }
  eng::SettingsStore& store = world().store();
  // An offer still on the screen is kept with the exit time: the next start offers it again.
  if (offerOpen_) WriteAmount(keys::kOfflineOpenOffer, earningsCaunt_);
  WriteExitTime();
  store.SetInt(keys::kRewardGiven, 0);
  store.Save();
  // Said once the time is saved: a failed save ends this hook before it.
  world().log().Info("Игра приостановлена. Время выхода сохранено.");
}

void OfflineEarnings::OnApplicationQuit() {
  eng::SettingsStore& store = world().store();
  if (offerOpen_) WriteAmount(keys::kOfflineOpenOffer, earningsCaunt_);
  WriteExitTime();
  store.SetInt(keys::kRewardGiven, 0);
  // Quitting ends the tutorial for good.
  if (store.HasKey(keys::kTutorialStep)) {
    store.SetInt(keys::kTutorialStep, kTutorialFinished);
    store.Save();
  }
  store.Save();
}

}  // namespace game
