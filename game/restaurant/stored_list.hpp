#pragma once
// The shop's and the restaurant's stored record lists are JSON objects with one list member; a
// stored text that is valid JSON but has no such list is refused (with its owner's warning) rather
// than read as an empty list.

#include <string_view>

#include "engine/data/json.hpp"

namespace game {

inline bool HasListMember(const eng::Json& json, std::string_view member) {
  if (!json.is_object()) return false;
  const auto found = json.find(member);
  return found != json.end() && found->is_array();
}

}  // namespace game
