/*
 * Schedules a single delayed call at start, whose target is empty.
 */
#include "game/shop/monitoring_shopper.hpp"

namespace game {

void MonitoringShopper::Start() {
  Invoke([this] { ShopperActive(); }, kDelay);
}

void MonitoringShopper::ShopperActive() {}

}  // namespace game
