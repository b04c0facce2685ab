/*
 * Finds the object, component or field that a target text names, and reads a property from it.
 * ParseTarget splits the text into a TargetSpec, ResolveTarget walks the world with it and fills a
 * ResolvedTarget, and ReadProperty answers from that. The result holds plain pointers into the
 * world, so it must not be kept beyond the life of those objects. A part that is missing or
 * matches nothing ends in a TargetError.
 */
#include "app/target.hpp"

#include <functional>
#include <vector>

#include "engine/core/world.hpp"

namespace app {
namespace {

bool Matches(const eng::GameObject& object, std::string_view pattern) {
  if (pattern == "*") return true;
  if (!pattern.empty() && pattern.front() == '#') return object.tag() == pattern.substr(1);
  if (pattern.find('/') != std::string_view::npos) {
    // A path matches an object whose own path ends with it at a name boundary.
    const std::string path = object.Path();
    // Sizes are unsigned, so without this test the subtraction below would wrap round for a short
    // path.
    if (path.size() < pattern.size()) return false;
    if (path.compare(path.size() - pattern.size(), pattern.size(), pattern) != 0) return false;
    // For the pattern "B/C", the path "A/B/C" has '/' at index 1, just before the match, and is
    // accepted; "AB/C" has 'A' at index 0 and is not. Equal sizes are tested first because there
    // is no character before the match to look at.
    return path.size() == pattern.size() || path[path.size() - pattern.size() - 1] == '/';
  }
  return object.name() == pattern;
}

eng::Component* FindComponent(const eng::GameObject& object, std::string_view type) {
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    eng::Component& c = object.component(i);
    if (c.TypeName() == type) return &c;
  }
  return nullptr;
}

// Depth-first, parents before children, siblings in order: hierarchy order.
void Walk(eng::GameObject& object, const std::function<bool(eng::GameObject&)>& visit, bool& stop) {
  // An object waiting to be destroyed is passed over with everything below it. The stop flag is
  // shared by the whole recursion, so one false from visit ends every level.
  if (stop || object.destroyRequested()) return;
  if (!visit(object)) {
    stop = true;
    return;
  }
  for (std::size_t i = 0; i < object.childCount() && !stop; ++i) Walk(object.child(i), visit, stop);
}

// Visit takes a field without checking its name and so relies on Wants being asked first. Once a
// field is found Wants refuses the rest, which keeps the first of two with the same name.
class FieldFinder final : public eng::Inspector {
 public:
  explicit FieldFinder(std::string_view name) : name_(name) {}
  bool found = false;
  std::string text;
  eng::GameObject* object = nullptr;

 protected:
  bool Wants(std::string_view name) const override { return !found && name == name_; }
  void Visit(std::string_view, std::string value, eng::GameObject* target) override {
    found = true;
    text = std::move(value);
    object = target;
  }

 private:
  // A view, not a copy: the string passed in must outlive the finder, as spec.field does in
  // ResolveTarget.
  std::string_view name_;
};

std::string Describe(const eng::GameObject& o) {
  return "'" + o.Path() + "'";
}

}  // namespace

TargetSpec ParseTarget(std::string_view text) {
  TargetSpec spec;
  spec.text = std::string(text);
  const auto colon = text.find(':');
  // Without a colon this is the whole text, dots included. "*:BankUI.coinsText" splits at index 1
  // into "*" and the rest, which then splits at its first dot into "BankUI" and "coinsText".
  const std::string_view objectPart = text.substr(0, colon);
  if (objectPart.empty()) throw TargetError("target \"" + spec.text + "\" names no object");
  spec.object = std::string(objectPart);
  if (colon != std::string_view::npos) {
    const std::string_view rest = text.substr(colon + 1);
    const auto dot = rest.find('.');
    spec.component = std::string(rest.substr(0, dot));
    if (spec.component.empty())
      throw TargetError("target \"" + spec.text + "\" names no component after ':'");
    if (dot != std::string_view::npos) {
      spec.field = std::string(rest.substr(dot + 1));
      if (spec.field.empty())
        throw TargetError("target \"" + spec.text + "\" names no field after '.'");
    }
  }
  return spec;
}

ResolvedTarget ResolveTarget(eng::World& world, const TargetSpec& spec) {
  ResolvedTarget found;
  bool stop = false;
  for (eng::GameObject* root : world.Roots()) {
    Walk(
        *root,
        [&](eng::GameObject& o) {
          if (!Matches(o, spec.object)) return true;
          eng::Component* c = nullptr;
          if (!spec.component.empty()) {
            c = FindComponent(o, spec.component);
            // A matching object without the component does not end the walk, so "*:BankUI" reaches
            // the first object that carries a BankUI.
            if (!c) return true;
          }
          found.object = &o;
          found.component = c;
          return false;
        },
        stop);
    if (stop) break;
  }
  if (!found.object) {
    std::string what = "no object matches \"" + spec.object + "\"";
    if (!spec.component.empty()) what += " with a " + spec.component;
    throw TargetError("unknown target \"" + spec.text + "\": " + what);
  }
  if (!spec.field.empty()) {
    FieldFinder finder(spec.field);
    // The component is not null here: ParseTarget sets a field only after a component name, and
    // the walk accepts only objects that have it. A spec built by hand must keep to that.
    found.component->InspectFields(finder);
    if (!finder.found) {
      throw TargetError("unknown target \"" + spec.text + "\": " + spec.component +
                        " has no field \"" + spec.field + "\"");
    }
    found.fieldText = finder.text;
    // A reference moves the target to the object it points to, so "text" or "active" is then read
    // there, while component stays the one holding the field. A null reference leaves the owner as
    // the target.
    if (finder.object) {
      found.object = finder.object;
      found.reference = true;
    }
  }
  return found;
}

std::string ReadProperty(const ResolvedTarget& target, std::string_view property) {
  eng::GameObject& o = *target.object;
  if (property == "active") return o.activeInHierarchy() ? "true" : "false";
  if (property == "value") {
    if (target.fieldText) return *target.fieldText;
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
      if (auto v = o.component(i).InspectValue()) return *v;
    }
    throw TargetError(Describe(o) + " has no value; name a field with :Component.field");
  }
  if (property == "interactable") {
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
      // Having an answer and the answer itself are separate: a component that reports false ends
      // the search with "false", and the error is left for objects where none reports.
      if (auto v = o.component(i).InspectInteractable()) return *v ? "true" : "false";
    }
    throw TargetError(Describe(o) + " has nothing interactable");
  }
  if (property == "text") {
    // The object's own text, else the first text below it (a button's label).
    std::optional<std::string> text;
    bool stop = false;
    Walk(
        o,
        [&](eng::GameObject& node) {
          for (std::size_t i = 0; i < node.componentCount(); ++i) {
            // The assignment is also the test: an empty optional moves on to the next component,
            // while a present one ends the walk, even if its string is empty.
            if ((text = node.component(i).InspectText())) return false;
          }
          return true;
        },
        stop);
    if (text) return *text;
    throw TargetError(Describe(o) + " shows no text");
  }
  throw TargetError("unknown property \"" + std::string(property) +
                    "\" (text, active, interactable or value)");
}

}  // namespace app
