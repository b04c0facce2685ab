#pragma once
// The bot follows the tutorial's hand: it taps what the hand taps and carries what the hand
// carries. A hand that points at something that takes no tap (the catch coming in) leaves the
// move to the rest of the bot, and so does one that points at the "+" beside the coins, which
// gives coins for nothing: a fair player earns them.

namespace app {

class BotHand;

class TutorialPlay {
 public:
  explicit TutorialPlay(BotHand& hand) : hand_(hand) {}

  enum class Result {
    Moved,    // the hand's move was made
    Waiting,  // the tutorial leads here, and its next hand has not come yet
    Free,     // the rest of the bot plays
  };
  Result Move();

 private:
  bool FollowHand();
  // The tutorial leads in the restaurant and on the way there; at the ponds the first steps'
  // hand shows what the bot does anyway.
  bool Leads() const;

  BotHand& hand_;
  double lastMove_ = 0;
};

}  // namespace app
