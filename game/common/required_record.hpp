#pragma once
// Content records are shared with their components; one that the scene did not set is a
// missing reference like any other, and ends the operation that needed it.

#include <memory>
#include <typeinfo>

#include "engine/core/object.hpp"

namespace game {

template <class T>
const T& Required(const std::shared_ptr<const T>& record) {
  if (!record) throw eng::MissingReferenceError(typeid(T));
  return *record;
}

}  // namespace game
