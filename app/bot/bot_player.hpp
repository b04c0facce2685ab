#pragma once
// The bot as a player at the game: moves between the ponds and the restaurant, collects the
// offline earnings on return, and makes one move after another, waiting a player's reaction
// time whenever there is nothing to do.

#include <string>
#include <vector>

#include "app/bot/pond_play.hpp"
#include "app/bot/restaurant_play.hpp"
#include "app/bot/tutorial_play.hpp"

namespace eng {
class World;
}

namespace app {

class BotHand;
class BotJournal;

class BotPlayer {
 public:
  BotPlayer(BotHand& hand, BotJournal& journal);

  // Plays until the wall clock reads `until` seconds since the bot began.
  void Play(double until);

 private:
  bool Think();
  bool CollectOfflineEarnings();
  bool RestaurantCalls();
  bool BoxComesSoon() const;
  void Switch(const char* button);
  // Leaving the restaurant: when its profit will be ready, and its next box.
  void NoteRestaurantTimers();

  BotHand& hand_;
  BotJournal& journal_;
  PondPlay ponds_;
  RestaurantPlay restaurant_;
  TutorialPlay tutorial_;
  std::string scene_;  // the scene the bot last looked at
  double profitReadyAt_ = 0;
  double boxReadyAt_ = 0;
  int boxesStopAt_ = 1000;  // the restaurant level from which no more boxes come, once seen
  double arrivedAt_ = 0;
};

}  // namespace app
