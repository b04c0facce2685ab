#pragma once
// A record kept in the store as compact JSON text, read back strictly: text that is not JSON,
// or JSON of the wrong shape, throws StoredValueError naming the key.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/data/json.hpp"
#include "engine/data/json_record.hpp"
#include "game/economy/stored_value_error.hpp"

namespace game {

// Nothing when the key is absent or holds the empty text (nothing was saved).
template <class Record>
std::optional<Record> ReadStoredRecord(std::string_view key) {
  const std::string text = eng::World::Current().store().GetString(key);
  if (text.empty()) return std::nullopt;
  try {
    return eng::RecordFromJsonText<Record>(text);
  } catch (const eng::JsonParseError& error) {
    throw StoredValueError("JSON", key, text, error.what());
  } catch (const eng::JsonRecordError& error) {
    throw StoredValueError("JSON", key, text, error.what());
  }
}

}  // namespace game
