#pragma once
// A node of a scene: name, tag, active flag, parent and ordered children, a transform and the
// components it owns.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace eng {

class Component;
class Scene;
class World;

class GameObject final : public Object {
 public:
  // Objects are made by World::CreateObject, GameObject::CreateChild or World::Instantiate.
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  Scene& scene() const;

  // --- hierarchy ---
  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject& child(std::size_t index) const { return *children_.at(index); }
  GameObject& CreateChild(std::string name);
  // Moves this object under `parent` (nullptr: a root of its scene), as the last child.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const GameObject& ancestor) const;
  // The top of this object's tree: itself when it has no parent.
  const GameObject& root() const;
  // Read on a root: a number, never given twice in a world, taken at the last change within its
  // tree (an object made, destroyed, moved, reordered, activated or deactivated, or a component
  // added or removed). What was gathered from one tree stays good while its root and this
  // version stay the same, whatever happens in the other trees.
  std::uint64_t treeVersion() const { return treeVersion_; }
  // A descendant by name or by path of names joined by '/'.
  GameObject* Find(std::string_view path) const;
  std::string Path() const;  // names from the root, joined by '/'
  bool destroyRequested() const { return destroyRequested_; }

  // --- components ---
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  std::size_t componentCount() const { return components_.size(); }
  Component& component(std::size_t index) const { return *components_.at(index); }
  // A stamp that changes whenever a component is added or removed; no two objects of a world
  // ever show the same one, so that a lookup cached with it stays right even when another
  // object takes this one's place in memory.
  std::uint64_t componentStamp() const { return componentStamp_; }

 private:
  friend class World;
  friend class Scene;

  void Attach(std::unique_ptr<Component> component);
  // Runs a hierarchy hook on every component of this object.
  void NotifyComponents(void (Component::*hook)(), std::string_view name);
  void RefreshActiveInHierarchy();
  void PropagateActive(bool active);
  // Counts a change of this object's tree: the world's version, and its root's.
  void MarkTreeChanged();
  std::unique_ptr<GameObject> DetachFromOwner();
  std::vector<std::unique_ptr<GameObject>>& OwnerList();
  template <class T, class Out>
  void CollectInChildren(bool includeInactive, Out& out, bool firstOnly) const;

  World& world_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool dying_ = false;  // its destruction is being carried out
  std::uint64_t componentStamp_ = 0;
  std::uint64_t treeVersion_ = 0;
  GameObject* parent_ = nullptr;  // the parent owns this object
  Scene* scene_ = nullptr;        // set on roots: the scene that owns this object
  Transform transform_{*this};
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng

#include "engine/core/component.hpp"

namespace eng {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  Attach(std::move(component));
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dying_) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dying_) out.push_back(t);
  }
  return out;
}

template <class T, class Out>
void GameObject::CollectInChildren(bool includeInactive, Out& out, bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->dying_) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (const auto& ch : children_) {
    ch->CollectInChildren<T>(includeInactive, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

namespace detail {
// Holds the first component found, so looking up one component takes no storage.
template <class T>
struct FirstFound {
  T* found = nullptr;
  void push_back(T* t) { found = t; }
  bool empty() const { return found == nullptr; }
};
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  detail::FirstFound<T> out;
  CollectInChildren<T>(includeInactive, out, true);
  return out.found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren<T>(includeInactive, out, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

}  // namespace eng
