#pragma once
// Owns everything that lives for the process: scenes, the objects kept across loads, time,
// the random source, the store, the clock, the log, the routine scheduler and the services
// (engine systems and the game's process-wide statics). Drives the frame.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/data/clock.hpp"
#include "engine/data/log.hpp"
#include "engine/data/random.hpp"
#include "engine/flow/routine_scheduler.hpp"
#include "engine/store/settings_store.hpp"

namespace eng {

// Engine systems run at fixed points of the frame.
enum class FramePhase { Input, Tweens, LateFrame };

// Fills a fresh object made from a template (its children, components and their fields).
using TemplateBuilder = std::function<void(GameObject& root)>;
// Creates a scene's objects and wires their references.
using SceneBuilder = std::function<void(World& world)>;

// The state of an asynchronous scene load.
struct SceneLoad {
  std::string sceneName;
  bool isDone = false;
  float progress = 0;
};

class World {
 public:
  struct Options {
    // Shared, so that the app can reopen the game on the same save and clock after a restart.
    std::shared_ptr<SettingsStore> store;  // a MemoryStore when empty
    std::shared_ptr<Clock> clock;          // the system clock when empty
    std::uint64_t seed = 0x1a4e5d;
    LogLevel logLevel = LogLevel::Info;
  };

  World();
  explicit World(Options options);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that the game's static names reach (the newest one alive).
  static World& Current();
  static World* CurrentOrNull();

  SettingsStore& store() { return *store_; }
  const SettingsStore& store() const { return *store_; }
  Clock& clock() { return *clock_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  RoutineScheduler& routines() { return routines_; }

  // A process-wide service of type T, made on first use (from World& when it takes one).
  template <class T>
  T& Service();
  template <class T>
  T* FindService() const;

  // --- time ---
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  long long frameCount() const { return frame_; }
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  bool inFrame() const { return inFrame_; }

  // --- objects ---
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Destruction happens at the end of the frame, or `delay` seconds later.
  void Destroy(GameObject& object, double delay = 0);
  void Destroy(Component& component, double delay = 0);
  void DontDestroyOnLoad(GameObject& object);
  // First object in hierarchy order with this name, or this path of names ("Canvas/Bank").
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Roots in hierarchy order: the active scene's, then those kept across loads.
  std::vector<GameObject*> Roots() const;

  // --- templates ---
  void RegisterTemplate(std::string path, TemplateBuilder builder);
  bool HasTemplate(std::string_view path) const;
  // Builds the template under `parent`, runs `configure`, then wakes its components.
  GameObject& Instantiate(std::string_view path, GameObject* parent = nullptr,
                          const std::function<void(GameObject&)>& configure = {});

  // --- scenes ---
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  std::vector<std::string> SceneNames() const;
  // Outside a frame the scene is replaced at once; inside one, at the end of the frame.
  void LoadScene(std::string_view name);
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  const Scene* activeScene() const { return active_.get(); }
  std::string activeSceneName() const { return active_ ? active_->name() : std::string(); }

  // Objects made inside a build scope are woken together when the outermost scope ends, in
  // creation order, so that builders can set fields before Awake runs.
  class BuildScope {
   public:
    explicit BuildScope(World& world) : world_(world) { world_.BeginBuild(); }
    ~BuildScope() { world_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };

  // --- the frame ---
  // input hooks; Start; fixed steps; Update; routines; tween hooks; LateUpdate; late hooks;
  // destruction; scene replacement.
  void Step(float dt);
  void AddFrameHook(FramePhase phase, std::function<void()> hook);
  void SendApplicationPause(bool paused);
  void SendApplicationQuit();
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Runs game code; an exception is logged as an error naming the component and its object,
  // and ends only this call. Returns false when it threw.
  template <class F>
  bool Guard(const Component& component, std::string_view what, F&& call) noexcept;
  // The same for calls that belong to an object rather than a component.
  template <class F>
  bool GuardContext(std::string_view context, F&& call) noexcept;
  void ReportException(std::string_view context, const std::exception_ptr& error) noexcept;

 private:
  friend class GameObject;
  friend class Component;

  struct ServiceBase {
    virtual ~ServiceBase() = default;
  };
  template <class T>
  struct ServiceHolder final : ServiceBase {
    template <class... A>
    explicit ServiceHolder(A&&... a) : value(std::forward<A>(a)...) {}
    T value;
  };
  struct DelayedDestroy {
    std::shared_ptr<detail::Anchor> target;
    double at;
  };

  void BeginBuild() { ++building_; }
  void EndBuild();
  bool building() const { return building_ > 0; }

  // Called by GameObject as components appear and objects change activity.
  void OnComponentAttached(Component& component);
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void WakeComponent(Component& component);
  void CallAwake(Component& component);
  void CallOnEnable(Component& component);
  void CallOnDisable(Component& component);

  void RunHooks(FramePhase phase);
  // Calls `hook` on the started, active components of `list` and forgets those whose class
  // turned out not to override it.
  template <class Hook>
  void CallFrameHook(std::vector<Component*>& list, unsigned bit, std::string_view name, Hook hook);
  void StartPending();
  void ProcessDestroys();
  // Runs the destruction hooks and moves the target to the graveyard, freed by Bury().
  void PrepareDestroy(Object& target);
  void PrepareDestroyObject(GameObject& object);
  void RunDestroyHooks(Component& component);
  void Bury();
  void ReplaceScene(const std::string& name);
  void DestroyAllIn(Scene& scene);
  template <class F>
  void ForEachObject(bool includeInactive, F&& visit) const;

  static World*& CurrentSlot();
  template <class T>
  static std::size_t ServiceSlot();
  static std::size_t NextServiceSlot();
  World* previous_ = nullptr;

  // Logs when saving starts failing and when it works again.
  void ReportSaveHealth(const std::optional<SaveFailure>& failure);

  std::shared_ptr<SettingsStore> store_;
  SettingsStore::SaveReporter previousSaveReporter_;  // put back when this world goes
  std::shared_ptr<Clock> clock_;
  Random random_;
  Log log_;

  double time_ = 0;
  float deltaTime_ = 0;
  float fixedDeltaTime_ = 0.02f;
  double fixedAccumulator_ = 0;
  long long frame_ = 0;
  int targetFrameRate_ = -1;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  bool tearingDown_ = false;

  RoutineScheduler routines_;

  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> staging_;  // the scene being built while a load runs

  int building_ = 0;
  std::vector<Component*> wakeQueue_;   // made inside a build scope, not yet woken
  std::vector<Component*> behaviours_;  // woken components, in wake order
  // The woken components whose classes may override each frame hook, in wake order.
  std::vector<Component*> fixedUpdaters_;
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<Component*> pendingStart_;  // woken, not started yet
  std::vector<Component*> startBatch_;    // the ones being started now
  long long nextOrder_ = 1;
  std::uint64_t nextComponentStamp_ = 1;  // see GameObject::componentStamp
  std::uint64_t hierarchyVersion_ = 0;    // the last one given to a tree (GameObject::treeVersion)

  std::vector<std::shared_ptr<detail::Anchor>> pendingDestroy_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<DelayedDestroy> delayedDestroys_;

  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string pendingScene_;
  std::vector<std::shared_ptr<SceneLoad>> pendingLoads_;

  // A deque: a hook may add another (a service made on first use) while it runs.
  std::deque<std::pair<FramePhase, std::function<void()>>> hooks_;
  // Services in creation order (they are destroyed in reverse), and found by a per-type slot.
  std::vector<std::unique_ptr<ServiceBase>> services_;
  std::vector<ServiceBase*> serviceBySlot_;
};

// --- templates ---

template <class T>
std::size_t World::ServiceSlot() {
  static const std::size_t slot = NextServiceSlot();
  return slot;
}

template <class T>
T& World::Service() {
  if (T* found = FindService<T>()) return *found;
  std::unique_ptr<ServiceHolder<T>> holder;
  if constexpr (std::is_constructible_v<T, World&>) {
    holder = std::make_unique<ServiceHolder<T>>(*this);
  } else {
    holder = std::make_unique<ServiceHolder<T>>();
  }
  T& ref = holder->value;
  const std::size_t slot = ServiceSlot<T>();
  if (serviceBySlot_.size() <= slot) serviceBySlot_.resize(slot + 1, nullptr);
  serviceBySlot_[slot] = holder.get();
  services_.push_back(std::move(holder));
  return ref;
}

template <class T>
T* World::FindService() const {
  const std::size_t slot = ServiceSlot<T>();
  if (slot >= serviceBySlot_.size() || !serviceBySlot_[slot]) return nullptr;
  return &static_cast<ServiceHolder<T>*>(serviceBySlot_[slot])->value;
}

template <class F>
void World::ForEachObject(bool includeInactive, F&& visit) const {
  std::vector<const GameObject*> stack;
  for (GameObject* root : Roots()) {
    stack.push_back(root);
    while (!stack.empty()) {
      const GameObject* o = stack.back();
      stack.pop_back();
      if (!includeInactive && !o->activeInHierarchy()) continue;
      if (!visit(*o)) return;
      for (std::size_t i = o->childCount(); i-- > 0;) stack.push_back(&o->child(i));
    }
  }
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachObject(includeInactive, [&](const GameObject& o) {
    found = o.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  ForEachObject(includeInactive, [&](const GameObject& o) {
    for (T* t : o.GetComponents<T>()) out.push_back(t);
    return true;
  });
  return out;
}

template <class F>
bool World::Guard(const Component& component, std::string_view what, F&& call) noexcept {
  try {
    call();
    return true;
  } catch (...) {
    std::string context(component.TypeName());
    context += '.';
    context += what;
    context += " on '";
    context += component.gameObject().Path();
    context += '\'';
    ReportException(context, std::current_exception());
    return false;
  }
}

template <class F>
bool World::GuardContext(std::string_view context, F&& call) noexcept {
  try {
    call();
    return true;
  } catch (...) {
    ReportException(context, std::current_exception());
    return false;
  }
}

}  // namespace eng
