/*
 * Builds the message of the error thrown when an empty reference is used, with the type name in
 * readable form.
 */
#include "engine/core/object.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace eng {
namespace {
std::string Demangled(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  // A name that can't be demangled is shown raw.
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

MissingReferenceError::MissingReferenceError(const std::type_info& type)
    : std::runtime_error("missing reference to a " + Demangled(type) + " (not set, or destroyed)") {
}

}  // namespace eng
