/*
 * Checks when component hooks run as objects are created, activated, disabled, destroyed and
 * swapped with scenes. Many tests attach a Probe, which appends its hook calls to the fixture's
 * journal, then step the world with Frames or Seconds and compare the journal with an expected
 * order. Take() hands over the entries and empties the journal, so a comparison covers what
 * happened since the previous Take(). Where the order across components is not the question, small
 * local components count calls or record values instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using eng::Component;
using eng::GameObject;
using eng::Ref;
using testing_support::WorldTest;

// Writes every hook it receives into a shared journal as "name:Hook".
class Probe : public Component {
  LK_COMPONENT(Probe)
 public:
  Probe(std::vector<std::string>& journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    // Noted before the throw, so the journal still shows that a throwing Update was entered.
    Note("Update");
    if (throwInUpdate) throw std::runtime_error("boom");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  bool throwInUpdate = false;

 private:
  void Note(const char* hook) { journal_.push_back(name_ + ":" + hook); }
  // Held by reference so that several probes share one ordered record; the vector must outlive
  // them.
  std::vector<std::string>& journal_;
  std::string name_;
};

class LifecycleTest : public WorldTest {
 protected:
  // Members of this class are destroyed before the base destructor runs, so leaving the world's
  // end to WorldTest would have probes writing into a dead vector.
  ~LifecycleTest() override { EndWorld(); }  // the probes write into the journal as they die
  std::vector<std::string> journal;
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableAtOnceThenStartBeforeFirstUpdate) {
  GameObject& o = world().CreateObject("A");
  o.AddComponent<Probe>(journal, "a");
  EXPECT_EQ(Take(), (V{"a:Awake", "a:OnEnable"}));
  Frames(1);
  EXPECT_EQ(Take(), (V{"a:Start", "a:Update", "a:LateUpdate"}));
  Frames(1);
  EXPECT_EQ(Take(), (V{"a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, BuildScopeWakesInCreationOrderAfterFieldsAreSet) {
  // -1 differs from both the field's default 0 and the final 42, so a failure tells whether Awake
  // did not run or ran too early.
  int seenInAwake = -1;
  struct Reader : Component {
    LK_COMPONENT(Reader)
   public:
    int value = 0;
    int* out = nullptr;
    void Awake() override { *out = value; }
  };
  {
    // Waking is held back until this scope closes. Without it, Awake would run inside AddComponent
    // and Reader would write through a null pointer.
    eng::World::BuildScope scope(world());
    GameObject& a = world().CreateObject("A");
    a.AddComponent<Probe>(journal, "first");
    GameObject& b = a.CreateChild("B");
    b.AddComponent<Probe>(journal, "second");
    Reader& r = b.AddComponent<Reader>();
    r.out = &seenInAwake;
    r.value = 42;  // set after AddComponent, before waking
    EXPECT_TRUE(journal.empty());
  }
  EXPECT_EQ(seenInAwake, 42);
  EXPECT_EQ(Take(), (V{"first:Awake", "first:OnEnable", "second:Awake", "second:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartsOnlyWhenActive) {
  GameObject& parent = world().CreateObject("P");
  GameObject& child = parent.CreateChild("C");
  parent.SetActive(false);
  child.AddComponent<Probe>(journal, "c");
  Frames(2);
  EXPECT_TRUE(Take().empty()) << "nothing runs on an inactive object, not even Awake";
  parent.SetActive(true);
  EXPECT_EQ(Take(), (V{"c:Awake", "c:OnEnable"}));
  // No frame has run since the activation, so Start is still owed. It comes with the first frame
  // in which the child is active, while Awake is not repeated.
  parent.SetActive(false);
  EXPECT_EQ(Take(), (V{"c:OnDisable"}));
  // Both flags must be on for the child to run: switching the parent back on changes nothing while
  // the child's own flag is off.
  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_TRUE(Take().empty()) << "child still inactive by itself";
  child.SetActive(true);
  Frames(1);
  EXPECT_EQ(Take(), (V{"c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsWhenFirstEnabledAndStartRunsOnce) {
  GameObject& o = world().CreateObject("A");
  Probe& p = o.AddComponent<Probe>(journal, "a");
  p.setEnabled(false);
  // Drops Awake, OnEnable and OnDisable, which have already run: the component was enabled when
  // added and is switched off afterwards.
  Take();
  Frames(2);
  EXPECT_TRUE(Take().empty()) << "no Start while disabled";
  p.setEnabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (V{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
  // Switching off and on takes effect at once, giving one OnDisable and one OnEnable before the
  // frame, and no second Start.
  p.setEnabled(false);
  p.setEnabled(true);
  Frames(1);
  EXPECT_EQ(Take(), (V{"a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameAndTakesChildren) {
  GameObject& parent = world().CreateObject("P");
  Probe& pp = parent.AddComponent<Probe>(journal, "p");
  GameObject& child = parent.CreateChild("C");
  child.AddComponent<Probe>(journal, "c");
  Ref<GameObject> childRef(child);
  Ref<Probe> probeRef(pp);
  Frames(1);
  Take();
  // Destroy lets the coming frame run in full: both probes still get Update and LateUpdate. Then
  // the parent ends before the child, each with OnDisable directly followed by OnDestroy.
  world().Destroy(parent);
  EXPECT_TRUE(childRef) << "still alive until the end of the frame";
  Frames(1);
  EXPECT_EQ(Take(), (V{"p:Update", "c:Update", "p:LateUpdate", "c:LateUpdate", "p:OnDisable",
                       "p:OnDestroy", "c:OnDisable", "c:OnDestroy"}));
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(probeRef);
  // A Ref to a destroyed component tests false, and going through it throws rather than touching
  // freed memory.
  EXPECT_THROW(probeRef->throwInUpdate = true, eng::MissingReferenceError);
  EXPECT_EQ(world().Find("P"), nullptr);
}

TEST_F(LifecycleTest, DelayedDestructionWaitsItsSeconds) {
  GameObject& o = world().CreateObject("A");
  Ref<GameObject> ref(o);
  world().Destroy(o, 0.5);
  // The two checks fall at 0.45 and 0.55 seconds, on either side of the 0.5 second delay, so the
  // exact frame of the destruction does not matter.
  Seconds(0.45);
  EXPECT_TRUE(ref);
  Seconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
  GameObject& o = world().CreateObject("A");
  Probe& a = o.AddComponent<Probe>(journal, "a");
  o.AddComponent<Probe>(journal, "b");
  world().Destroy(a);
  Frames(1);
  EXPECT_EQ(o.componentCount(), 1u);
  // Discards what both probes wrote up to the removal, so the next frame shows the survivor alone.
  Take();
  Frames(1);
  EXPECT_EQ(Take(), (V{"b:Update", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedWithComponentAndObjectAndTheGameGoesOn) {
  GameObject& parent = world().CreateObject("Canvas");
  GameObject& o = parent.CreateChild("Bank");
  Probe& bad = o.AddComponent<Probe>(journal, "bad");
  o.AddComponent<Probe>(journal, "good");
  bad.throwInUpdate = true;
  Frames(1);
  // The log entry names the class, the hook, the full path of the object and the exception's text.
  EXPECT_TRUE(log().Contains("Exception in Probe.Update on 'Canvas/Bank': boom"));
  Take();
  Frames(1);
  // The failing probe is neither disabled nor removed: its LateUpdate still runs, and so does its
  // Update in the next frame. All Updates come before the first LateUpdate.
  EXPECT_EQ(Take(), (V{"bad:Update", "good:Update", "bad:LateUpdate", "good:LateUpdate"}))
      << "the throwing component ends only its own call, every frame";
}

TEST_F(LifecycleTest, InstantiateRunsTheBuilderAndConfigureBeforeWaking) {
  world().RegisterTemplate("Prefabs/Thing", [this](GameObject& root) {
    root.CreateChild("Inner").AddComponent<Probe>(journal, "inner");
  });
  GameObject& holder = world().CreateObject("Holder");
  // The configure callback gets the root when it is already named after the last part of the
  // template path, and the journal shows it running ahead of Awake. Values set there are therefore
  // visible to the waking components.
  GameObject& made = world().Instantiate("Prefabs/Thing", &holder, [this](GameObject& root) {
    journal.push_back("configure " + root.name());
  });
  EXPECT_EQ(made.parent(), &holder);
  EXPECT_EQ(made.Path(), "Holder/Thing");
  EXPECT_EQ(Take(), (V{"configure Thing", "inner:Awake", "inner:OnEnable"}));
  EXPECT_THROW(world().Instantiate("Prefabs/Missing"), std::invalid_argument);
}

TEST_F(LifecycleTest, SceneLoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  world().RegisterScene("One", [this](eng::World& w) {
    w.CreateObject("InOne").AddComponent<Probe>(journal, "one");
  });
  world().RegisterScene("Two", [this](eng::World& w) {
    w.CreateObject("InTwo").AddComponent<Probe>(journal, "two");
  });
  world().LoadScene("One");
  GameObject& keeper = world().CreateObject("Keeper");
  // Made after the request for scene One but before the swap at the end of the frame; the mark
  // lets the object outlive both that swap and the next one.
  world().DontDestroyOnLoad(keeper);
  Frames(1);
  Take();
  auto load = world().LoadSceneAsync("Two");
  EXPECT_FALSE(load->isDone);
  Frames(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(world().activeSceneName(), "Two");
  EXPECT_EQ(world().Find("InOne"), nullptr);
  EXPECT_NE(world().Find("InTwo"), nullptr);
  EXPECT_NE(world().Find("Keeper"), nullptr);
  const V j = Take();
  // The frame's regular hooks on the old scene's probe come first in the journal, so only the last
  // four entries are compared: the old scene is torn down completely before the new one wakes.
  EXPECT_EQ(V(j.end() - 4, j.end()),
            (V{"one:OnDisable", "one:OnDestroy", "two:Awake", "two:OnEnable"}));
  EXPECT_THROW(world().LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(LifecycleTest, PauseAndQuitReachActiveComponents) {
  struct App : Component {
    LK_COMPONENT(App)
   public:
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
  };
  App& on = world().CreateObject("On").AddComponent<App>();
  GameObject& offObject = world().CreateObject("Off");
  App& off = offObject.AddComponent<App>();
  offObject.SetActive(false);
  world().SendApplicationPause(true);
  world().SendApplicationPause(false);
  world().SendApplicationQuit();
  EXPECT_EQ(on.seen, (V{"pause", "resume", "quit"}));
  EXPECT_TRUE(off.seen.empty());
}

TEST_F(LifecycleTest, FixedStepsFollowGameTime) {
  struct Fixed : Component {
    LK_COMPONENT(Fixed)
   public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Fixed& f = world().CreateObject("F").AddComponent<Fixed>();
  Seconds(1.0, 1.0f / 60.0f);
  // 50 steps in one second means one every 0.02 seconds. Frames last 1/60 second, so there are
  // more frames than steps and some frames run none.
  EXPECT_EQ(f.steps, 50);
}

// The world stops calling the frame hooks a class does not override; the ones it does
// override, itself or through a base class, keep running every frame, also for a component
// that could not run at first.
TEST_F(LifecycleTest, OverriddenFrameHooksKeepRunningEveryFrame) {
  struct LateOnly : Component {
    LK_COMPONENT(LateOnly)
   public:
    int late = 0;
    void LateUpdate() override { ++late; }
  };
  struct UpdatesToo : LateOnly {
    LK_COMPONENT(UpdatesToo)
   public:
    int updates = 0;
    void Update() override { ++updates; }
  };
  // Overrides nothing itself, so both hooks must be recognised through its bases, one of them two
  // levels up.
  struct InheritsBoth : UpdatesToo {
    LK_COMPONENT(InheritsBoth)
  };
  LateOnly& late = world().CreateObject("L").AddComponent<LateOnly>();
  InheritsBoth& both = world().CreateObject("B").AddComponent<InheritsBoth>();
  GameObject& hidden = world().CreateObject("H");
  hidden.SetActive(false);
  // Added while inactive, so it misses the first three frames. Its count of 3 shows that being
  // unable to run then did not drop its hooks for good.
  UpdatesToo& later = hidden.AddComponent<UpdatesToo>();
  Frames(3);
  hidden.SetActive(true);
  Frames(3);
  EXPECT_EQ(late.late, 6);
  EXPECT_EQ(both.updates, 6);
  EXPECT_EQ(both.late, 6);
  EXPECT_EQ(later.updates, 3);
  EXPECT_EQ(later.late, 3);
}

}  // namespace
