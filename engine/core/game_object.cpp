/*
 * Keeps the scene tree, in which each object is owned by its parent's child list or, for a root,
 * by its scene's root list. Moving an object takes the owning pointer out of one list and puts it
 * into another. Changes of structure or activity first stamp the root with a new version and then
 * run component hooks. Hooks may change the lists being walked, so those loops go by index and
 * read the size again at each step.
 */
#include "engine/core/game_object.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.hpp"

namespace eng {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), componentStamp_(world.nextComponentStamp_++) {}

GameObject::~GameObject() {
  // Children and components go first, while this object still answers their questions.
  children_.clear();
  components_.clear();
}

// Only a root holds a scene pointer, so the search climbs to the top first.
Scene& GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  if (!o->scene_) throw std::logic_error("object '" + name_ + "' belongs to no scene");
  return *o->scene_;
}

GameObject& GameObject::CreateChild(std::string name) {
  return world_.CreateObject(std::move(name), this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  c.order_ = world_.nextOrder_++;
  components_.push_back(std::move(component));
  // A new stamp makes component lookups cached under the old one stop matching.
  componentStamp_ = world_.nextComponentStamp_++;
  MarkTreeChanged();
  // Comes last, so that the component already has its owner, its order number and its place in the
  // list when the world learns of it.
  world_.OnComponentAttached(c);
}

void GameObject::NotifyComponents(void (Component::*hook)(), std::string_view name) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // Components that have not awoken, or are being destroyed, get no hook.
    if (c.awoken_ && !c.dying_) world_.Guard(c, name, [&c, hook] { (c.*hook)(); });
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  // An object with its own flag on still counts as inactive while its parent is inactive.
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now != activeInHierarchy_) PropagateActive(now);
}

void GameObject::PropagateActive(bool active) {
  activeInHierarchy_ = active;
  MarkTreeChanged();
  // Hooks may add components or children, or flip this object back: re-check as we go.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == active; ++i) {
    Component& c = *components_[i];
    if (active) {
      world_.ActivateComponent(c);
    } else {
      world_.DeactivateComponent(c);
    }
  }
  for (std::size_t i = 0; i < children_.size() && activeInHierarchy_ == active; ++i) {
    GameObject& ch = *children_[i];
    const bool childActive = active && ch.activeSelf_;
    // A child switched off by its own flag is already in the right state when the parent turns on,
    // so its whole subtree is skipped.
    if (ch.activeInHierarchy_ != childActive) ch.PropagateActive(childActive);
  }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
  if (parent_) return parent_->children_;
  if (!scene_) throw std::logic_error("object '" + name_ + "' has no owner");
  return scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
  auto& list = OwnerList();
  auto it =
      std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) throw std::logic_error("object '" + name_ + "' is not in its owner's list");
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  return self;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  // With the parent unchanged only the sibling order can change; the parent-changed hook does not
  // run.
  if (parent == parent_ && (parent || scene_)) {
    SetAsLastSibling();
    return;
  }
  if (parent && (parent == this || parent->IsChildOf(*this))) {
    throw std::invalid_argument("cannot parent '" + name_ + "' under its own descendant");
  }
  // World values and the scene are read while the old links still stand; a child finds its scene
  // only through its old root.
  const Vec3 worldPos = transform_.position();
  const float worldRot = transform_.rotationZ();
  const Vec3 worldScale = transform_.lossyScale();
  Scene* const homeScene = &scene();

  GameObject* const oldParent = parent_;
  // Must come before the detaching, because the root to stamp is found by climbing the old parent
  // link.
  MarkTreeChanged();  // the tree it leaves
  // This local pointer keeps the object alive while it is in neither list.
  std::unique_ptr<GameObject> self = DetachFromOwner();
  if (parent) {
    parent_ = parent;
    scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else {
    parent_ = nullptr;
    scene_ = homeScene;
    homeScene->roots_.push_back(std::move(self));
  }
  MarkTreeChanged();  // the tree it joins
  transform_.Invalidate();
  if (worldPositionStays) {
    transform_.setPosition(worldPos);
    const float parentRot = parent ? parent->transform_.rotationZ() : 0.0f;
    Vec3 euler = transform_.localEulerAngles();
    // Only z is worked out again: a world rotation of 90 under a parent at 30 gives a local 60.
    euler.z = worldRot - parentRot;
    transform_.setLocalEulerAngles(euler);
    const Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3{1, 1, 1};
    // A world scale of 6 under a parent scale of 2 becomes a local 3. On an axis where the
    // parent's scale is 0 the world scale is used as it is, which avoids dividing by zero.
    transform_.setLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                              ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                              ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
  }
  // The new parent may be inactive where the old one was not, so activity is settled before the
  // hierarchy hooks run.
  RefreshActiveInHierarchy();
  NotifyComponents(&Component::OnTransformParentChanged, "OnTransformParentChanged");
  if (oldParent)
    oldParent->NotifyComponents(&Component::OnTransformChildrenChanged,
                                "OnTransformChildrenChanged");
  if (parent)
    parent->NotifyComponents(&Component::OnTransformChildrenChanged, "OnTransformChildrenChanged");
}

int GameObject::siblingIndex() const {
  const auto& list = const_cast<GameObject*>(this)->OwnerList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = OwnerList();
  const int current = siblingIndex();
  const int last = static_cast<int>(list.size()) - 1;
  const int target = std::clamp(index, 0, last);
  if (current < 0 || current == target) return;
  auto self = std::move(list[static_cast<std::size_t>(current)]);
  list.erase(list.begin() + current);
  // The target is the final position, counted after the removal: moving A from 0 to 2 in A, B, C
  // leaves B, C and then gives B, C, A.
  list.insert(list.begin() + target, std::move(self));
  MarkTreeChanged();
  if (parent_) {
    parent_->NotifyComponents(&Component::OnTransformChildrenChanged, "OnTransformChildrenChanged");
  }
}

void GameObject::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(OwnerList().size()) - 1);
}

void GameObject::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

const GameObject& GameObject::root() const {
  const GameObject* top = this;
  while (top->parent_) top = top->parent_;
  return *top;
}

void GameObject::MarkTreeChanged() {
  // The counter belongs to the world, so two trees never receive the same version.
  const std::uint64_t version = ++world_.hierarchyVersion_;
  const_cast<GameObject&>(root()).treeVersion_ = version;
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

GameObject* GameObject::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& ch : children_) {
    if (ch->name_ != head || ch->destroyRequested_) continue;
    if (slash == std::string_view::npos) return ch.get();
    // Siblings may share a name: when the rest of the path is not found under the first match, the
    // search goes on with the next.
    if (GameObject* found = ch->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Scene::~Scene() {
  roots_.clear();
}

}  // namespace eng
