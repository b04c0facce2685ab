#pragma once
// The text form of a component's field, and the scene object a reference field points at.

#include <array>
#include <charconv>
#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"

namespace eng {

class GameObject;
class Component;

// Name of an enumeration value; enums of the game overload this next to their declaration:
//   inline std::string_view EnumName(ItemType t) { ... }
// Without an overload an enum shows its number.
template <class E>
requires std::is_enum_v<E> std::string EnumText(E value) {
  if constexpr (requires { EnumName(value); }) {
    return std::string(EnumName(value));
  } else {
    return std::to_string(static_cast<long long>(value));
  }
}

std::string FloatText(double value);  // shortest form that reads back the same
std::string FloatText(float value);
std::string ObjectPathText(const GameObject* object);  // "" when none
GameObject* OwnerObject(const Object* object);         // the object itself or a component's

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
std::string FieldText(const T& value);

namespace detail {
template <class Seq>
std::string JoinedText(const Seq& items) {
  std::string out = "[";
  bool first = true;
  for (const auto& item : items) {
    if (!first) out += ", ";
    first = false;
    // Read as the element type: a vector<bool> hands out proxies in some C++ libraries.
    out += FieldText(static_cast<const typename Seq::value_type&>(item));
  }
  return out + "]";
}
}  // namespace detail

template <class T>
std::string FieldText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    return EnumText(value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return FloatText(value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (IsRef<T>::value) {
    return ObjectPathText(OwnerObject(value.object()));
  } else if constexpr (std::is_same_v<T, Vec2>) {
    return "(" + FloatText(value.x) + ", " + FloatText(value.y) + ")";
  } else if constexpr (std::is_same_v<T, Vec3>) {
    return "(" + FloatText(value.x) + ", " + FloatText(value.y) + ", " + FloatText(value.z) + ")";
  } else if constexpr (std::is_same_v<T, Color>) {
    return "(" + FloatText(value.r) + ", " + FloatText(value.g) + ", " + FloatText(value.b) + ", " +
           FloatText(value.a) + ")";
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (requires {
                         value.begin();
                         value.end();
                       }) {
    return detail::JoinedText(value);
  } else if constexpr (requires { FieldTextOf(value); }) {
    return FieldTextOf(value);  // a type of the game with its own text form
  } else {
    static_assert(sizeof(T) == 0, "give this field type a text form (FieldTextOf)");
  }
}

template <class T>
GameObject* FieldObject(const T& value) {
  if constexpr (IsRef<T>::value) {
    return OwnerObject(value.object());
  } else {
    return nullptr;
  }
}

}  // namespace eng
