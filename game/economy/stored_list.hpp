#pragma once
// The shop's and the restaurant's stored record lists are JSON objects with one list member; a
// stored text that is valid JSON but has no such list is refused (with its owner's warning) rather
// than read as an empty list.

#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/data/json.hpp"
#include "engine/data/json_record.hpp"
#include "engine/data/log.hpp"
#include "game/economy/stored_value_error.hpp"

namespace game {

inline bool HasListMember(const eng::Json& json, std::string_view member) {
  if (!json.is_object()) return false;
  const auto found = json.find(member);
  return found != json.end() && found->is_array();
}

enum class StoredList {
  Nothing,  // the empty text: nothing was saved
  NoList,   // valid JSON without the list; the reader logs its own warning
  Read,
};

// Reads the list kept under `key` (a JSON object whose member `member` is the list) into `list`.
// Text that is not JSON, or records of the wrong shape, throw StoredValueError naming the key,
// which ends the operation that read it. A list that cannot be read is replaced by the empty
// one, and saved: it is met once, not again at every start.
template <class List>
StoredList ReadStoredList(eng::World& world, std::string_view key, std::string_view member,
                          List& list) {
  const std::string text = world.store().GetString(key);
  if (text.empty()) return StoredList::Nothing;
  const auto replace = [&] {
    world.store().SetString(key, eng::RecordToJsonText(List{}));
    world.store().Save();
  };
  eng::Json json;
  try {
    json = eng::ParseJson(text);
  } catch (const eng::JsonParseError& error) {
    replace();
    throw StoredValueError("JSON", key, text, error.reason());
  }
  if (!HasListMember(json, member)) {
    replace();
    return StoredList::NoList;
  }
  try {
    from_json(json, list);
  } catch (const eng::JsonRecordError& error) {
    replace();
    throw StoredValueError("JSON", key, text, error.what());
  }
  return StoredList::Read;
}

// For a reader that goes on only with a list it read: the other outcomes log `nothingSaved` or
// warn `unreadable`, and it returns false.
template <class List>
bool ReadStoredListOrLog(eng::World& world, std::string_view key, std::string_view member,
                         List& list, std::string_view nothingSaved, std::string_view unreadable) {
  switch (ReadStoredList(world, key, member, list)) {
    case StoredList::Nothing:
      world.log().Info(nothingSaved);
      return false;
    case StoredList::NoList:
      world.log().Warning(unreadable);
      return false;
    case StoredList::Read:
      break;
  }
  return true;
}

}  // namespace game
