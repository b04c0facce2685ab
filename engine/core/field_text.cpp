/*
 * Writes numbers and scene references as text; a reference passes through OwnerObject, then
 * ObjectPathText, so a destroyed target yields an empty string.
 */
#include "engine/core/field_text.hpp"

#include <charconv>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/data/float_chars.hpp"

namespace eng {
namespace {
template <class F>
std::string Shortest(F value) {
  char buf[64];
  const auto r = FloatToChars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}
}  // namespace

std::string FloatText(double value) {
  return Shortest(value);
}
// Widening to double first would print 0.1f as 0.10000000149011612 instead of 0.1.
std::string FloatText(float value) {
  return Shortest(value);
}

// A component yields the object it belongs to; null or another kind of Object yields null.
GameObject* OwnerObject(const Object* object) {
  if (!object) return nullptr;
  if (auto* go = dynamic_cast<const GameObject*>(object)) return const_cast<GameObject*>(go);
  if (auto* c = dynamic_cast<const Component*>(object)) return &c->gameObject();
  return nullptr;
}

std::string ObjectPathText(const GameObject* object) {
  return object ? object->Path() : std::string();
}

}  // namespace eng
