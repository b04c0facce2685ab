#pragma once
// Points in time read back from the store by the strict parsers; a text that does not parse
// throws StoredValueError naming the key, which ends the operation that read it.

#include <string_view>

#include "engine/data/clock.hpp"

namespace game {

// The store's usual form, "2026-12-18 01:13:01" (an absent key reads as the empty text).
eng::TimePoint ReadStoredTime(std::string_view key);
// The universal sortable form, "2026-12-18 01:13:01Z".
eng::TimePoint ReadStoredUniversalSortable(std::string_view key);

}  // namespace game
