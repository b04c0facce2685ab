#pragma once
// The shop's stored record lists: the tip coins lying in the shop under "TIPS_POSITIONS_DATA"
// and the waiting customers under "CUSTOMERS_DATA", each one compact JSON object whose members
// are these fields, in this order, under these names. They are stored format.

#include <string>
#include <vector>

#include "engine/data/json_record.hpp"

namespace game {

struct TipPosition {
  float x = 0;
  float y = 0;
  float z = 0;
  std::string tipAmount;  // the coin's reward, decimal text
};
LK_JSON_RECORD(TipPosition, x, y, z, tipAmount)

struct TipPositionList {
  std::vector<TipPosition> tips;
};
LK_JSON_RECORD(TipPositionList, tips)

struct CustomerData {
  float x = 0;
  float y = 0;
  float z = 0;
  int productIndex = 0;
  int productAmount = 0;  // units still wanted
};
LK_JSON_RECORD(CustomerData, x, y, z, productIndex, productAmount)

struct CustomerDataList {
  std::vector<CustomerData> customers;
};
LK_JSON_RECORD(CustomerDataList, customers)

}  // namespace game
