#pragma once
// Reads a component's registered field as the automation runner does: by its name, as text.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"

namespace testing_support {

// The text of the named field, or none when the component registers no such field.
std::optional<std::string> FieldValue(const eng::Component& component, std::string_view name);

}  // namespace testing_support
