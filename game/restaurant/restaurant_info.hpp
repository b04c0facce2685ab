#pragma once
// The restaurant's authored record: what opening it costs, the base profit of one cycle, the
// profit factor of every level step and the cycle length of every level.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class RestaurantInfo {
 public:
  std::int64_t priceOpenRestaurant() const { return _priceOpenRestaurant; }
  std::int64_t startProfit() const { return _startProfit; }
  const std::vector<float>& levelXRestaurant() const { return _levelXRestaurant; }
  // Indexed by the restaurant level, 0 to the highest.
  const std::vector<float>& delayTimerRestaurant() const { return _delayTimerRestaurant; }

  std::string ToString() const { return "RestaurantInfo"; }

 private:
  friend class RestaurantInfoReader;

  std::int64_t _priceOpenRestaurant = 0;
  std::int64_t _startProfit = 0;
  std::vector<float> _levelXRestaurant;
  std::vector<float> _delayTimerRestaurant;
};

using RestaurantInfoRef = std::shared_ptr<const RestaurantInfo>;

std::string FieldTextOf(const RestaurantInfoRef& info);

}  // namespace game
