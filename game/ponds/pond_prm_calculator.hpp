#pragma once
// Condenses the six stands' incomes per minute into their mean, stored for the tip and offline
// parts of the game.

namespace game {

class PondPRMCalculator {
 public:
  // Reads "INVENTORY_<id>_RPM" for ids 1 to 6 and stores the mean as "INVENTORY_SUM_RPM".
  static void CountingPondPRM();
};

}  // namespace game
