#pragma once
// Pays the coins the stands (and the restaurant, once it has a level) earned while the game was
// closed. Measured when the component starts, in every scene, from the exit time that the pause
// and quit hooks and the scene switch write; offered on a panel after at least `minTime`
// minutes away. An offer still open when the game is left is kept and offered again at the next
// start, with only the new time away added to it.

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"

namespace eng {
class Text;
}

namespace game {

class OfflineEarnings : public eng::Component {
  LK_COMPONENT(OfflineEarnings)
  LK_FIELDS(earningsText, panelOfflineEarnings, minTime, earningsCaunt_, minutesPassed_,
            profitRestaurantLong_)

 public:
  // The rate of each minute away falls with the length of the absence: full for the first two
  // hours, then 80 %, then 60 % (see CountingEarnings).
  static constexpr int FULL_REWARD_MINUTES = 120;
  static constexpr int REDUCED_REWARD_MINUTES = 180;
  static constexpr int MIN_REWARD_MINUTES = 240;  // not used
  static constexpr double FULL_REWARD_PERCENT = 1.0;
  static constexpr double REDUCED_REWARD_PERCENT = 0.8;
  static constexpr double MIN_REWARD_PERCENT = 0.6;

  eng::Ref<eng::Text> earningsText;
  eng::Ref<eng::GameObject> panelOfflineEarnings;
  int minTime = 10;  // minutes

  const eng::BigAmount& earningsCaunt() const { return earningsCaunt_; }  // offered, not yet paid
  double minutesPassed() const { return minutesPassed_; }                 // with fraction
  // The restaurant's share of the offer.
  const eng::BigAmount& profitRestaurantLong() const { return profitRestaurantLong_; }

  // Pays the offer into the coins, once: the offer is 0 afterwards.
  void PurchaseEarnings();
  void CountingEarnings();
  // The factor paid for the minute that lies `minutes` into the absence.
  double CalculateRewardPercentage(double minutes) const;
  // The minutes to pay for `wholeMinutes` away, times 100, each minute at its factor.
  eng::BigAmount RewardedMinutesPercent(const eng::BigAmount& wholeMinutes) const;
  // An offer is shown and not paid yet.
  bool offerOpen() const { return offerOpen_; }

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void WriteExitTime();

  bool offerOpen_ = false;

  eng::BigAmount earningsCaunt_;         // offered, not yet paid
  double minutesPassed_ = 0;             // with fraction
  eng::BigAmount profitRestaurantLong_;  // the restaurant's share of the offer
};

}  // namespace game
