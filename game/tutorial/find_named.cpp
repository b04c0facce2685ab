/*
 * Resolves a scene object from a textual name, by tag when it starts with '#', otherwise by name
 * or path; null means not found.
 */
#include "game/tutorial/find_named.hpp"

#include "engine/core/world.hpp"

namespace game {

eng::GameObject* FindNamed(const eng::World& world, std::string_view spec) {
  if (spec.empty()) return nullptr;
  const auto slash = spec.find('/');
  // Without a slash the head is the whole spec.
  const std::string_view head = spec.substr(0, slash);
  if (spec.front() == '#') {
    eng::GameObject* tagged = world.FindWithTag(head.substr(1));
    if (!tagged || slash == std::string_view::npos) return tagged;
    return tagged->Find(spec.substr(slash + 1));
  }
  // The full spec is tried before its head is searched for separately.
  if (eng::GameObject* found = world.Find(spec)) return found;
  if (slash == std::string_view::npos) return nullptr;
  eng::GameObject* first = world.Find(head);
  return first ? first->Find(spec.substr(slash + 1)) : nullptr;
}

}  // namespace game
