#pragma once
// Points in time in a culture-independent text form ("2026-12-18 01:13:01Z").

#include <string_view>

#include "engine/data/clock.hpp"

namespace game {

class UtilsTimer {
 public:
  // Writes the value as it is (it is not converted to universal time).
  static void SetDateTime(std::string_view key, eng::TimePoint value);
  // The default when the key is absent; otherwise the strict parse of that form (throws).
  static eng::TimePoint GetDateTime(std::string_view key, eng::TimePoint defaultValue);
};

}  // namespace game
