#pragma once
// What new the player could take now, read from the save and the content as a player reads the
// buttons: a pond, a renovation tier or a fish level it can afford, a dish it can buy, a box
// waiting on the board. Task claims and the restaurant's level rises are the bot's own notes.

#include <string_view>

#include "engine/data/big_amount.hpp"

namespace eng {
class SettingsStore;
class World;
}  // namespace eng

namespace app {

struct Reach {
  bool pond = false, tier = false, fish = false, dish = false, box = false;
  bool any() const { return goal() || box; }
  // Something that moves the game on, as a box alone does not.
  bool goal() const { return pond || tier || fish || dish; }
};

// The box countdown's rules, as last seen on the board (until then, the countdown's defaults).
struct BoxRules {
  int stopsAt = 4;     // the restaurant level from which no box comes
  double every = 180;  // seconds of a countdown
  void Look();         // takes them from the board's countdown, when there is one
};

// An amount the save holds; 0 when it has none or cannot read it.
eng::BigAmount SavedAmount(const eng::SettingsStore& store, std::string_view key);

Reach WithinReach(eng::World& world, const BoxRules& boxes);
// A dish whose pond is open, whose level is reached and that the crystals pay for.
bool DishWithinReach(eng::World& world);

}  // namespace app
