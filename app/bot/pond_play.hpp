#pragma once
// A greedy player at the ponds: collects, claims and picks up whatever is there, buys the most
// valuable thing it can afford (a pond, a renovation, a fish level) and upgrades with the rest.

namespace eng {
class GameObject;
}

namespace app {

class BotHand;
class BotJournal;

class PondPlay {
 public:
  PondPlay(BotHand& hand, BotJournal& journal) : hand_(hand), journal_(journal) {}

  // One move a player would make now; false when there is nothing to do but wait.
  bool Move();

 private:
  bool CollectCycle();
  bool ClaimTask();
  bool BuyPond();
  bool Renovate();
  bool RaiseFish();
  bool PickUpTip();
  bool Upgrade();
  // Opens a list with its bar button, taps every buy button named `buy` that it can, closes it.
  bool BuyFromList(const char* barButton, const char* buy, const char* close);

  BotHand& hand_;
  BotJournal& journal_;
};

}  // namespace app
