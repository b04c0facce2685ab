#pragma once
// A stored integer that feeds arithmetic or picks a table entry is read inside the range the
// game can use: a save edited by hand, or written against a longer table, then cannot overflow
// a counter or index past a table.

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/store/settings_store.hpp"

namespace game {

// The stored value (or `fallback` when absent), kept inside low..high.
inline int ReadIntIn(const eng::SettingsStore& store, std::string_view key, std::int32_t fallback,
                     int low, int high) {
  return std::clamp(static_cast<int>(store.GetInt(key, fallback)), low, std::max(low, high));
}

}  // namespace game
