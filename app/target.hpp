#pragma once
// Targets of the automation runner: "Name", "Parent/Child", "#Tag" or "*", optionally followed by
// ":Component" and ".field" — "*:BankUI.coinsText", "#Inventory_1:InventoryStart.startPurchase".

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace eng {
class Component;
class GameObject;
class World;
}  // namespace eng

namespace app {

class TargetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TargetSpec {
  std::string text;    // as written
  std::string object;  // name, path, #tag or *
  std::string component;
  std::string field;
};

TargetSpec ParseTarget(std::string_view text);  // throws TargetError

struct ResolvedTarget {
  eng::GameObject* object = nullptr;     // the object the target names (a reference field's target)
  eng::Component* component = nullptr;   // the named component, if any
  std::optional<std::string> fieldText;  // the named field's text form
  bool reference = false;                // the field holds a scene reference (to `object`)
};

// The first match in hierarchy order, inactive objects included; throws TargetError.
ResolvedTarget ResolveTarget(eng::World& world, const TargetSpec& spec);

// What the runner reads: "text", "active", "interactable" or "value"; throws TargetError.
std::string ReadProperty(const ResolvedTarget& target, std::string_view property);

}  // namespace app
