#pragma once
// A greedy player in the restaurant scene: opens the restaurant, collects the profit, buys every
// dish it can, opens the boxes, merges and feeds the track. The room is above the board: the
// view switch button moves between them.

namespace eng {
class GameObject;
}

namespace app {

class BotHand;
class BotJournal;

class RestaurantPlay {
 public:
  RestaurantPlay(BotHand& hand, BotJournal& journal) : hand_(hand), journal_(journal) {}

  // One move a player would make now; false when there is nothing to do here.
  bool Move();

 private:
  bool OpenRestaurant();
  bool CollectProfit();
  bool PickUpTip();
  bool BuyDishes();
  bool OpenBox();
  bool PlayBoard();
  // Taps a control of the room, switching the view up to it first when it is out of sight.
  bool TapInRoom(eng::GameObject& control);
  void SwitchView();

  BotHand& hand_;
  BotJournal& journal_;
};

}  // namespace app
