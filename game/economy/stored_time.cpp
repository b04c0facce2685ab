/*
 * Reads a stored text and parses it in one of two forms, each with its own parser. There is no
 * fallback value: a text that fails to parse throws, so a caller with a default must test for the
 * key first.
 */
#include "game/economy/stored_time.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "game/economy/stored_value_error.hpp"

namespace game {

eng::TimePoint ReadStoredTime(std::string_view key) {
  const std::string text = eng::World::Current().store().GetString(key);
  if (const auto time = eng::TryParseTime(text)) return *time;
  throw StoredValueError("time", key, text);
}

eng::TimePoint ReadStoredUniversalSortable(std::string_view key) {
  const std::string text = eng::World::Current().store().GetString(key);
  if (const auto time = eng::TryParseUniversalSortable(text)) return *time;
  throw StoredValueError("time", key, text);
}

}  // namespace game
