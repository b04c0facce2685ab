/*
 * Finds objects by walking the hierarchy down from the world's roots or by resolving a runner
 * target, and reads component fields through an inspector. The usability tests build on each
 * other: an object counts through its button, and a button only if its own object is shown. These
 * tests accept null, so a lookup's result can be passed straight on.
 */
#include "app/bot/bot_eyes.hpp"

#include "app/target.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"

namespace app::eyes {
namespace {

class FieldReader final : public eng::Inspector {
 public:
  explicit FieldReader(std::string_view name) : name_(name) {}
  std::optional<std::string> text;

 protected:
  // Refuses further names once text is set, so the first matching field is the one kept.
  bool Wants(std::string_view name) const override { return !text && name == name_; }
  void Visit(std::string_view, std::string value, eng::GameObject*) override {
    text = std::move(value);
  }

 private:
  std::string_view name_;
};

void Collect(eng::GameObject& object, std::string_view name, std::vector<eng::GameObject*>& out) {
  // Stopping here leaves out the whole subtree. Below, a match is added before its children, so
  // parents precede descendants.
  if (!object.activeInHierarchy() || object.destroyRequested()) return;
  if (object.name() == name) out.push_back(&object);
  for (std::size_t i = 0; i < object.childCount(); ++i) Collect(object.child(i), name, out);
}

}  // namespace

bool Shown(const eng::GameObject* object) {
  return object && object->activeInHierarchy() && !object->destroyRequested();
}

bool Usable(const eng::Button* button) {
  return button && button->interactable() && Shown(&button->gameObject());
}

bool Usable(const eng::GameObject* object) {
  return object && Usable(object->GetComponent<eng::Button>());
}

eng::GameObject* Find(eng::World& world, std::string_view target) {
  try {
    // A TargetError from parsing or from resolving becomes null; other exceptions pass through.
    return ResolveTarget(world, ParseTarget(target)).object;
  } catch (const TargetError&) {
    return nullptr;
  }
}

std::vector<eng::GameObject*> ShownNamed(eng::World& world, std::string_view name) {
  std::vector<eng::GameObject*> out;
  for (eng::GameObject* root : world.Roots()) Collect(*root, name, out);
  return out;
}

eng::GameObject* UsableNamed(eng::World& world, std::string_view name) {
  for (eng::GameObject* o : ShownNamed(world, name))
    if (Usable(o)) return o;
  return nullptr;
}

std::optional<std::string> FieldText(const eng::Component& component, std::string_view field) {
  FieldReader reader(field);
  component.InspectFields(reader);
  return reader.text;
}

}  // namespace app::eyes
