/*
 * Runs the life cycle of objects: builds them from templates and scenes, wakes and starts their
 * components, steps the frame and destroys in two stages. Components made while a build scope is
 * open are queued and get Awake and OnEnable when it ends; Start and the frame hooks follow from
 * Step. Destroy only records a request: at the end of the frame the target's hooks run, it moves
 * to a graveyard, and Bury drops it from the raw pointer lists before freeing it. Component hooks
 * are called through Guard, so one that throws is logged and the frame goes on.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace eng {

World*& World::CurrentSlot() {
  // The one process-wide pointer: the static names of the game reach the world through it.
  static World* current = nullptr;
  return current;
}

// Slots are numbered per type for the whole process, so a type has the same slot in every world,
// and a world's table holds null for types it hasn't made.
std::size_t World::NextServiceSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

World& World::Current() {
  World* w = CurrentSlot();
  if (!w) throw std::logic_error("no world is alive");
  return *w;
}

World* World::CurrentOrNull() {
  return CurrentSlot();
}

World::World() : World(Options{}) {}

World::World(Options options)
    : store_(options.store ? std::move(options.store) : std::make_shared<MemoryStore>()),
      clock_(options.clock ? std::move(options.clock) : std::make_shared<SystemClock>()),
      random_(options.seed),
      log_(options.logLevel),
      routines_(frame_, time_,
                [this](Component& owner, const std::exception_ptr& error) {
                  std::string context(owner.TypeName());
                  context += " routine on '" + owner.gameObject().Path() + "'";
                  ReportException(context, error);
                }),
      active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
  // Worlds nest: the one that was current is remembered, and the destructor puts it back.
  previous_ = CurrentSlot();
  CurrentSlot() = this;
  // The store may be shared and outlive this world, so the reporter it had is kept and handed back
  // by the destructor; the lambda holds a bare this.
  previousSaveReporter_ = store_->SetSaveReporter(
      [this](const std::optional<SaveFailure>& failure) { ReportSaveHealth(failure); });
  // A store opened without room to write is failing before anything tries to save.
  if (store_->saveFailure()) ReportSaveHealth(store_->saveFailure());
}

void World::ReportSaveHealth(const std::optional<SaveFailure>& failure) {
  if (failure) {
    log_.Error("progress is not being saved: " + failure->reason +
               "; the game plays on and tries again at every save");
  } else {
    log_.Info("saving works again: all progress is saved");
  }
}

// Destruction hooks run first, while the services, the store and the log can still be used. The
// objects are then freed, and only after that do the services go.
World::~World() {
  tearingDown_ = true;
  DestroyAllIn(*active_);
  DestroyAllIn(*persistent_);
  Bury();
  active_.reset();
  persistent_.reset();
  // Hooks may refer to services, so they are dropped before them.
  hooks_.clear();
  // Services go in reverse order of creation: later ones may use earlier ones.
  serviceBySlot_.clear();
  while (!services_.empty()) services_.pop_back();
  store_->SetSaveReporter(std::move(previousSaveReporter_));
  if (CurrentSlot() == this) CurrentSlot() = previous_;
}

// The inner try turns the exception into text, with a fixed message for types outside
// std::exception; the outer one swallows failures of building or logging the line. A context of
// "Door.Update on 'Hall/Door'" gives "Exception in Door.Update on 'Hall/Door': " and then the
// message.
void World::ReportException(std::string_view context, const std::exception_ptr& error) noexcept {
  try {
    std::string message;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
      message = "unknown error";
    }
    std::string line = "Exception in ";
    line += context;
    line += ": ";
    line += message;
    log_.Error(line);
  } catch (...) {
    // Logging must never take the frame down.
  }
}

// --- objects ---

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *object;
  if (parent) {
    // A child takes its activity from the parent before any component is attached, because
    // OnComponentAttached reads it to decide whether to wake. Only a root is given a scene here.
    ref.parent_ = parent;
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(object));
  } else {
    Scene& scene = staging_ ? *staging_ : *active_;
    ref.scene_ = &scene;
    scene.roots_.push_back(std::move(object));
  }
  ref.MarkTreeChanged();
  return ref;
}

void World::Destroy(GameObject& object, double delay) {
  if (delay > 0) {
    // The anchor is stored rather than the object, so a target that dies before its time is simply
    // skipped. The due time counts in world time, which moves only in Step.
    delayedDestroys_.push_back({object.anchor(), time_ + delay});
    return;
  }
  if (object.destroyRequested_) return;
  // Hides the object from Find and FindWithTag at once, though it lives until the end of the
  // frame, and makes a second request do nothing.
  object.destroyRequested_ = true;
  pendingDestroy_.push_back(object.anchor());
}

void World::Destroy(Component& component, double delay) {
  if (delay > 0) {
    delayedDestroys_.push_back({component.anchor(), time_ + delay});
    return;
  }
  // Components carry no request flag, so one may be queued twice; PrepareDestroy ignores the
  // second entry because the component is dying by then.
  pendingDestroy_.push_back(component.anchor());
}

void World::DontDestroyOnLoad(GameObject& object) {
  if (object.parent_) {
    log_.Warning("DontDestroyOnLoad works only for root objects: '" + object.Path() + "'");
    return;
  }
  if (object.scene_ == persistent_.get()) return;
  // Ownership passes through this local pointer, so the object and its children stay alive while
  // it is in neither list.
  std::unique_ptr<GameObject> self = object.DetachFromOwner();
  object.scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(self));
}

std::vector<GameObject*> World::Roots() const {
  std::vector<GameObject*> out;
  for (const Scene* s : {active_.get(), persistent_.get()}) {
    if (!s) continue;
    for (const auto& r : s->roots_) {
      // A root stays in its scene while its destruction hooks run, so a search made from such a
      // hook has to skip it here.
      if (!r->dying_) out.push_back(r.get());
    }
  }
  return out;
}

GameObject* World::Find(std::string_view nameOrPath) const {
  const auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view head = nameOrPath.substr(0, slash);
    // Several roots may share a name, so each match is tried until one holds the rest of the path:
    // "Canvas/Bank" looks for "Bank" under every root called "Canvas".
    for (GameObject* root : Roots()) {
      if (root->name() != head) continue;
      if (GameObject* found = root->Find(nameOrPath.substr(slash + 1))) return found;
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  // Inactive objects are searched too, unlike in FindWithTag. Returning false from the visitor
  // ends the walk at the first match.
  ForEachObject(true, [&](const GameObject& o) {
    if (o.name() == nameOrPath && !o.destroyRequested_) found = const_cast<GameObject*>(&o);
    return found == nullptr;
  });
  return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  ForEachObject(false, [&](const GameObject& o) {
    if (o.tag() == tag && !o.destroyRequested_) found = const_cast<GameObject*>(&o);
    return found == nullptr;
  });
  return found;
}

// --- templates and scenes ---

void World::RegisterTemplate(std::string path, TemplateBuilder builder) {
  // Registering a path again replaces its builder.
  templates_[std::move(path)] = std::move(builder);
}

bool World::HasTemplate(std::string_view path) const {
  return templates_.find(path) != templates_.end();
}

GameObject& World::Instantiate(std::string_view path, GameObject* parent,
                               const std::function<void(GameObject&)>& configure) {
  const auto it = templates_.find(path);
  if (it == templates_.end())
    throw std::invalid_argument("no template at \"" + std::string(path) + "\"");
  // Keeps the new components asleep until the builder and configure have both run; they wake as
  // this scope closes on return, unless an outer scope is still open.
  BuildScope scope(*this);
  // The object is named after the last part of the path: "ui/Popup" makes "Popup", and a path
  // without a slash is used whole.
  const auto slash = path.rfind('/');
  GameObject& root = CreateObject(
      std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)), parent);
  it->second(root);
  if (configure) configure(root);
  return root;
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
  return scenes_.find(name) != scenes_.end();
}

std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : scenes_) names.push_back(name);
  return names;
}

void World::LoadScene(std::string_view name) {
  if (!HasScene(name)) throw std::invalid_argument("no scene named \"" + std::string(name) + "\"");
  if (inFrame_) {
    pendingScene_ = std::string(name);
  } else {
    ReplaceScene(std::string(name));
  }
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
  if (!HasScene(name)) throw std::invalid_argument("no scene named \"" + std::string(name) + "\"");
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = std::string(name);
  pendingLoads_.push_back(load);
  // Unlike LoadScene, this waits for the end of a Step even when called outside a frame.
  pendingScene_ = std::string(name);  // the newest request wins
  return load;
}

void World::DestroyAllIn(Scene& scene) {
  // PrepareDestroy takes roots out of the scene's list, so the walk uses a copy. The pointers stay
  // good because prepared objects are freed only in Bury.
  std::vector<GameObject*> roots;
  for (const auto& root : scene.roots_) roots.push_back(root.get());
  for (GameObject* root : roots) {
    if (!root->dying_) PrepareDestroy(*root);
  }
}

void World::ReplaceScene(const std::string& name) {
  // Looked up before anything is destroyed, so an unknown name leaves the current scene standing.
  const auto it = scenes_.find(name);
  if (it == scenes_.end()) throw std::invalid_argument("no scene named \"" + name + "\"");
  // The old scene is destroyed and freed before the new one is built, so its objects can't be
  // found by the builder. Persistent objects are not touched.
  DestroyAllIn(*active_);
  Bury();
  active_ = std::make_unique<Scene>(name);
  {
    BuildScope scope(*this);
    it->second(*this);
  }
  // Every waiting handle completes, even one whose scene was overtaken: after requests for A and
  // then B, only B is built and both handles read as done.
  for (auto& load : pendingLoads_) {
    load->progress = 1;
    load->isDone = true;
  }
  pendingLoads_.clear();
}

// --- waking ---

void World::EndBuild() {
  if (--building_ > 0) return;
  // The queue is taken out first, since an Awake below may open a build scope of its own, which
  // fills and empties wakeQueue_ again.
  std::vector<Component*> queue = std::move(wakeQueue_);
  wakeQueue_.clear();
  std::stable_sort(queue.begin(), queue.end(),
                   [](const Component* a, const Component* b) { return a->order_ < b->order_; });
  for (Component* c : queue) {
    // A component can be queued twice, once when attached and again when its object is activated;
    // awoken_ drops the second entry. One whose object is inactive is dropped too and wakes later
    // through ActivateComponent.
    if (!c->awoken_ && !c->dying_ && c->owner_->activeInHierarchy()) WakeComponent(*c);
  }
}

void World::OnComponentAttached(Component& component) {
  if (building()) {
    wakeQueue_.push_back(&component);
  } else if (component.owner_->activeInHierarchy()) {
    WakeComponent(component);
  }
}

void World::WakeComponent(Component& component) {
  CallAwake(component);
  // Checked again after Awake, which may have disabled the component, deactivated its object or
  // already led to OnEnable.
  if (component.enabled_ && !component.dying_ && component.owner_->activeInHierarchy() &&
      !component.enabledCalled_) {
    CallOnEnable(component);
  }
}

void World::CallAwake(Component& component) {
  // Set before the hook, so that activity changes made inside Awake don't wake the component a
  // second time. It joins the lists even if Awake throws.
  component.awoken_ = true;
  behaviours_.push_back(&component);
  fixedUpdaters_.push_back(&component);
  updaters_.push_back(&component);
  lateUpdaters_.push_back(&component);
  pendingStart_.push_back(&component);
  Guard(component, "Awake", [&] { component.Awake(); });
}

void World::CallOnEnable(Component& component) {
  // The flag pairs the two hooks: OnDisable is called only after an OnEnable. It is set ahead of
  // the call so that a nested activation doesn't repeat it.
  component.enabledCalled_ = true;
  Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

void World::CallOnDisable(Component& component) {
  component.enabledCalled_ = false;
  Guard(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::ActivateComponent(Component& component) {
  if (component.dying_) return;
  if (!component.awoken_) {
    if (building()) {
      wakeQueue_.push_back(&component);
    } else {
      WakeComponent(component);
    }
    return;
  }
  if (component.enabled_ && !component.enabledCalled_) CallOnEnable(component);
}

void World::DeactivateComponent(Component& component) {
  if (component.dying_ || !component.awoken_) return;
  if (component.enabledCalled_) CallOnDisable(component);
  // Deactivation stops only this kind of routine; destruction stops all of them.
  routines_.StopAll(component, RoutineKinds::Routines);
}

// --- the frame ---

void World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  hooks_.emplace_back(phase, std::move(hook));
}

void World::RunHooks(FramePhase phase) {
  // A hook may add hooks while it runs: the size is read again each turn, so one added for the
  // same phase still runs in this pass, and the deque doesn't move the function being called.
  for (std::size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].first != phase) continue;
    GuardContext("frame hook", hooks_[i].second);
  }
}

void World::StartPending() {
  if (pendingStart_.empty()) return;
  // Both lists keep their storage, so that the components that wait every frame (those on
  // inactive objects) cost no allocation.
  startBatch_.swap(pendingStart_);
  pendingStart_.clear();
  for (Component* c : startBatch_) {
    if (c->dying_ || c->started_) continue;
    if (!c->isActiveAndEnabled()) {
      pendingStart_.push_back(c);  // starts when first enabled
      continue;
    }
    // Set before the call, so a Start that throws isn't tried again and the component still gets
    // its updates. Components woken by a Start wait in pendingStart_ for the next frame.
    c->started_ = true;
    Guard(*c, "Start", [c] { c->Start(); });
  }
  startBatch_.clear();
}

void World::Step(float dt) {
  // While this is set LoadScene only notes the name, so nothing is freed under the component lists
  // being walked.
  inFrame_ = true;
  ++frame_;
  deltaTime_ = dt;
  time_ += dt;

  RunHooks(FramePhase::Input);
  StartPending();

  fixedAccumulator_ += dt;
  // Runs as many fixed steps as the elapsed time holds and carries the rest over: with steps of
  // 0.02, a frame of 0.05 runs two and leaves 0.01, and the next such frame runs three. The small
  // tolerance keeps rounding from putting off a step that is due.
  while (fixedAccumulator_ + 1e-9 >= fixedDeltaTime_) {
    fixedAccumulator_ -= fixedDeltaTime_;
    CallFrameHook(fixedUpdaters_, Component::kFixedUpdateHook, "FixedUpdate",
                  [](Component& c) { c.FixedUpdate(); });
  }
  CallFrameHook(updaters_, Component::kUpdateHook, "Update", [](Component& c) { c.Update(); });
  routines_.Tick();
  RunHooks(FramePhase::Tweens);
  CallFrameHook(lateUpdaters_, Component::kLateUpdateHook, "LateUpdate",
                [](Component& c) { c.LateUpdate(); });
  RunHooks(FramePhase::LateFrame);
  ProcessDestroys();
  if (!pendingScene_.empty()) {
    // The name is taken out and cleared before loading, so a LoadScene called while the new scene
    // is built or woken is kept for the end of the next frame.
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    GuardContext("loading scene " + name, [&] { ReplaceScene(name); });
  }
  inFrame_ = false;
}

template <class Hook>
void World::CallFrameHook(std::vector<Component*>& list, unsigned bit, std::string_view name,
                          Hook hook) {
  // Components woken during the walk wait for the next frame.
  const std::size_t n = list.size();
  // Only noted during the walk, as erasing there would shift the entries still to be visited.
  bool unused = false;
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c->started_ || !c->isActiveAndEnabled()) continue;
    Guard(*c, name, [c, &hook] { hook(*c); });
    unused = unused || (c->unusedFrameHooks_ & bit) != 0;
  }
  if (unused)
    std::erase_if(list, [bit](const Component* c) { return (c->unusedFrameHooks_ & bit) != 0; });
}

void World::SendApplicationPause(bool paused) {
  // Components woken by a handler are appended past this count and are not told. Those woken but
  // not yet started are.
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (c->isActiveAndEnabled()) {
      Guard(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
  }
}

void World::SendApplicationQuit() {
  const std::size_t n = behaviours_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = behaviours_[i];
    if (c->isActiveAndEnabled()) Guard(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  }
}

// --- destruction ---

void World::ProcessDestroys() {
  if (!delayedDestroys_.empty()) {
    std::erase_if(delayedDestroys_, [this](const DelayedDestroy& d) {
      if (!d.target->target) return true;
      if (time_ + 1e-9 < d.at) return false;
      // Joins the list processed just below, so a target whose time has come is destroyed in this
      // same pass.
      pendingDestroy_.push_back(d.target);
      return true;
    });
  }
  if (pendingDestroy_.empty()) return;
  // Destruction hooks may ask for more destruction: the list can grow while we walk it.
  for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
    Object* target = pendingDestroy_[i]->target;
    if (target) PrepareDestroy(*target);
  }
  pendingDestroy_.clear();
  Bury();
}

void World::RunDestroyHooks(Component& component) {
  if (component.dying_) return;
  // OnDisable comes before the component counts as dying, OnDestroy after. One that was never
  // woken gets neither, so the hooks match what it saw in life.
  if (component.enabledCalled_) CallOnDisable(component);
  component.dying_ = true;
  routines_.StopAll(component, RoutineKinds::All);
  if (component.awoken_) Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void World::PrepareDestroyObject(GameObject& object) {
  object.dying_ = true;
  object.destroyRequested_ = true;
  // An object's own components go before its children. The loops use indices because a hook may
  // add to these lists while they are walked.
  for (std::size_t i = 0; i < object.components_.size(); ++i)
    RunDestroyHooks(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i)
    PrepareDestroyObject(*object.children_[i]);
}

void World::PrepareDestroy(Object& target) {
  if (auto* object = dynamic_cast<GameObject*>(&target)) {
    if (object->dying_) return;
    object->MarkTreeChanged();
    PrepareDestroyObject(*object);
    // Only the top object is detached; its descendants stay owned by it and move to the graveyard
    // with it.
    std::unique_ptr<GameObject> owned = object->DetachFromOwner();
    owned->parent_ = nullptr;
    owned->scene_ = nullptr;
    // Without a parent its world matrix is just the local one, so the stored value no longer
    // holds.
    owned->transform().Invalidate();
    graveyard_.push_back(std::move(owned));
  } else if (auto* component = dynamic_cast<Component*>(&target)) {
    if (component->dying_) return;
    component->owner_->MarkTreeChanged();
    RunDestroyHooks(*component);
    auto& list = component->owner_->components_;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
      // The component leaves its owner now but stays in memory until Bury, so the pointer is still
      // good for the lines below.
      componentGraveyard_.push_back(std::move(*it));
      list.erase(it);
      component->owner_->componentStamp_ = nextComponentStamp_++;
    }
  }
}

void World::Bury() {
  if (graveyard_.empty() && componentGraveyard_.empty()) return;
  const auto dead = [](const Component* c) { return c->dying_; };
  // The lists hold bare pointers and the test reads the component itself, so they must be filtered
  // before the graveyards are cleared.
  std::erase_if(behaviours_, dead);
  std::erase_if(fixedUpdaters_, dead);
  std::erase_if(updaters_, dead);
  std::erase_if(lateUpdaters_, dead);
  std::erase_if(pendingStart_, dead);
  std::erase_if(wakeQueue_, dead);
  // Components destroyed on their own go first, while the objects that owned them still exist even
  // if both died in this pass.
  componentGraveyard_.clear();
  graveyard_.clear();
}

}  // namespace eng
