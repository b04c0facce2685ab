#pragma once
// Small stand and pond tables built in the tests, so that each case shows its numbers.

#include <string>

#include "engine/data/json.hpp"

namespace ponds_test {

// One valid stand record for pond `id`: price base 100 with all factors 1.5, income base 10
// with factor 1.5, five bonus entries (x1, x2, x3, x2, x2; steps of 3, 3, 4, 5, 5 upgrades), pond
// levels 0 .. 3.
eng::Json StandRecord(int id);
eng::Json AreaRecord(int id, const std::string& price);
// Six records, each made by `make(id)`.
template <class Make>
eng::Json Records(Make make) {
  eng::Json records = eng::Json::array();
  for (int id = 1; id <= 6; ++id) records.push_back(make(id));
  return eng::Json{{"records", records}};
}

}  // namespace ponds_test
