#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.hpp"
#include "app/script_runner.hpp"
#include "engine/core/world.hpp"
#include "engine/input/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/presentation/follow_object.hpp"

namespace {

// Counts presses on its object (a world collider's or a button's); the count is private state,
// read by the runner under its field name.
class Presses : public eng::Component {
  LK_COMPONENT(Presses)
  LK_FIELDS(count_, label)
 public:
  eng::Ref<eng::Text> label;
  bool ReceivesPointer() const override { return true; }
  void OnPointerClick(eng::PointerEvent&) override {
    ++count_;
    if (label) label->setText("pressed " + std::to_string(count_));
  }

 private:
  int count_ = 0;
};

eng::RectTransform& Rect(eng::GameObject& o, eng::Vec2 position, eng::Vec2 size) {
  auto& r = eng::EnsureRectTransform(o);
  r.setSizeDelta(size);
  r.setAnchoredPosition(position);
  return r;
}

// A camera over a tappable box, and a canvas with a button, a label and a panel that hides
// a second button.
void BuildTestScene(eng::World& w) {
  eng::GameObject& cam = w.CreateObject("Camera");
  cam.setTag("MainCamera");
  cam.transform().setLocalPosition({0, 0, -10});
  cam.AddComponent<eng::Camera>();
  eng::GameObject& box = w.CreateObject("Box");
  box.AddComponent<eng::BoxCollider2D>().size = {1, 1};
  box.AddComponent<Presses>();
  eng::GameObject& far = w.CreateObject("FarBox");
  far.transform().setLocalPosition({50, 0, 0});
  far.AddComponent<eng::BoxCollider2D>().size = {1, 1};
  eng::GameObject& figure = w.CreateObject("Figure");
  figure.transform().setLocalPosition({1.25f, -2.5f, 0});
  figure.CreateChild("Body").AddComponent<eng::SpriteRenderer>().setSortingOrder(25);

  eng::GameObject& canvas = w.CreateObject("Canvas");
  eng::EnsureRectTransform(canvas);
  canvas.AddComponent<eng::Canvas>();
  eng::GameObject& label = canvas.CreateChild("Label");
  Rect(label, {0, 600}, {400, 100});
  label.AddComponent<eng::Text>().setText("idle");
  eng::GameObject& button = canvas.CreateChild("Button");
  Rect(button, {0, 300}, {300, 150});
  button.AddComponent<eng::Image>();
  button.AddComponent<eng::Button>();
  button.AddComponent<Presses>().label = label.GetComponent<eng::Text>();
  eng::GameObject& hidden = canvas.CreateChild("Hidden");
  Rect(hidden, {0, -300}, {300, 150});
  hidden.AddComponent<eng::Image>();
  hidden.AddComponent<eng::Button>();
  eng::GameObject& cover = canvas.CreateChild("Cover");
  Rect(cover, {0, -300}, {500, 400});
  cover.AddComponent<eng::Image>();
  // A tag kept over the far box, placed every frame from the camera, as the stand panels are.
  eng::GameObject& tag = canvas.CreateChild("FarTag");
  Rect(tag, {0, 0}, {120, 120});
  tag.AddComponent<eng::Image>();
  tag.AddComponent<game::FollowObject>().target = &far;
}

class ScriptRunnerTest : public ::testing::Test {
 protected:
  ScriptRunnerTest() : clock_(eng::TimePoint{std::chrono::seconds(1'800'000'000)}) {}

  // Runs a script on a fresh session; the output lands in out and err.
  int Run(const std::string& script) {
    app::SessionSettings settings;
    settings.store = store_;
    settings.clock = std::shared_ptr<eng::Clock>(&clock_, [](eng::Clock*) {});
    settings.registerScenes = [](eng::World& w) { w.RegisterScene("Test", BuildTestScene); };
    app::GameSession session(std::move(settings));
    app::ScriptRunner runner(session, clock_, 1.0 / 60.0, "Test", out, err, nullptr);
    std::istringstream in(script);
    return runner.Run(in, "script");
  }

  std::shared_ptr<eng::MemoryStore> store_ = std::make_shared<eng::MemoryStore>();
  eng::ManualClock clock_;
  std::ostringstream out, err;
};

// A backend prepares each new world before its scene is built: what the scene's objects read
// when they wake (the screen, its safe area) is the backend's, also after a restart.
TEST(GameSessionTest, PrepareWorldRunsOnEveryNewWorldBeforeItsSceneIsBuilt) {
  std::vector<int> widthsSeenByTheScene;
  int prepared = 0;
  app::SessionSettings settings;
  settings.prepareWorld = [&](eng::World& w) {
    ++prepared;
    w.Service<eng::Screen>().SetSize(390 + prepared, 844);
  };
  settings.registerScenes = [&](eng::World& w) {
    w.RegisterScene("Test", [&](eng::World& built) {
      widthsSeenByTheScene.push_back(built.Service<eng::Screen>().width());
    });
  };
  app::GameSession session(std::move(settings));
  session.Open("Test");
  session.Open("Test");
  EXPECT_EQ(widthsSeenByTheScene, (std::vector<int>{391, 392}));
}

TEST_F(ScriptRunnerTest, StoreCommandsShapeTheSaveBeforeStartAndDumpSorts) {
  EXPECT_EQ(Run("set B int 7\nset A text hello world\nset C float 0.5\nget A\nget Missing\ndel "
                "B\ndump\n"),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "A=hello world\nMissing\nA=hello world\nC=0.5\n");
  EXPECT_FALSE(store_->HasPendingWrites());
}

TEST_F(ScriptRunnerTest, TapsReachButtonsAndCollidersAndExpectReadsTheResult) {
  const int code =
      Run("start\n"
          "frames 1\n"
          "expect Label text idle\n"
          "tap Button\n"
          "expect Label text pressed 1\n"
          "expect Button:Presses.count value 1\n"
          "expect Button:Presses.label text pressed 1\n"
          "tap Box\n"
          "expect Box:Presses.count value 1\n"
          "expect Button interactable true\n"
          "expect Hidden active true\n"
          "print Button:Presses.count\n");
  EXPECT_EQ(code, 0) << err.str();
  EXPECT_EQ(out.str(), "Button:Presses.count=1\n");
}

TEST_F(ScriptRunnerTest, AFailedExpectationExitsOneWithExpectedAndActual) {
  EXPECT_EQ(Run("start\nframes 1\nexpect Label text busy\nexpect Label text idle\n"), 1);
  EXPECT_EQ(err.str(), "script:3: expect Label text: expected \"busy\", got \"idle\"\n");
}

TEST_F(ScriptRunnerTest, WhatItCannotDoExitsTwoAndSaysWhy) {
  const struct {
    const char* script;
    const char* says;
  } cases[] = {
      {"jump\n", "unknown command \"jump\""},
      {"frames 1\n", "no game is running yet"},
      {"start\ntap Nobody\n", "no object matches \"Nobody\""},
      {"start\nexpect Label:Text.nope value 1\n", "Text has no field \"nope\""},
      {"start\nframes 1\ntap Hidden\n", "'Canvas/Hidden' is covered by 'Canvas/Cover'"},
      {"start\nframes 1\ntap FarBox\n", "'FarBox' is off the screen"},
      {"start\nexpect Label colour red\n", "unknown property \"colour\""},
      {"set K int 1.5\n", "is not a 32-bit integer"},
      {"start\nclock -5\n", "the clock only moves forward"},
      // Found by the fuzzer: times and floats too large to count in frames or to store.
      {"start\nwait 4e121\n", "the seconds must be at most 1000000000"},
      {"start\nrestart +1e300\n", "the seconds must be at most 1000000000"},
      {"set K float 1e300\n", "is not a 32-bit float"},
      {"start\nup\n", "no finger is down"},
  };
  for (const auto& c : cases) {
    err.str("");
    EXPECT_EQ(Run(c.script), 2) << c.script;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << c.script << " said: " << err.str();
  }
}

TEST_F(ScriptRunnerTest, PrintShowsWhatAReferencedObjectShows) {
  EXPECT_EQ(Run("start\nframes 1\nprint Button:Presses.label\nprint Label\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "Button:Presses.label=idle\nLabel=idle\n");
}

// What follows the world is placed in the frame after the camera moves; `show` runs it, so a
// tap right after hits what the player sees.
TEST_F(ScriptRunnerTest, AfterShowWhatFollowsTheWorldIsInPlaceForATap) {
  EXPECT_EQ(Run("start\nframes 1\nshow FarBox\ntap FarTag\nshow Box\ntap Box\n"), 0) << err.str();
}

// Before the scene's first frame its components have not started: reading or touching a target
// says so instead of giving the value it was built with.
TEST_F(ScriptRunnerTest, TargetsWaitForTheScenesFirstFrameAndWaitsForAForwardTime) {
  const struct {
    const char* script;
    const char* says;
  } cases[] = {
      {"start\nexpect Label text idle\n", "has not run its first frame yet"},
      {"start\nprint Label\n", "has not run its first frame yet"},
      {"start\ntap Button\n", "has not run its first frame yet"},
      {"start\nframes 1\nrestart\nexpect Label value x\n", "has not run its first frame yet"},
      {"start\nexpect Nobody active true\n", "has not run its first frame yet"},
      {"start\nwait -1\n", "the seconds must be 0 or more"},
  };
  for (const auto& c : cases) {
    err.str("");
    EXPECT_EQ(Run(c.script), 2) << c.script;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << c.script << " said: " << err.str();
  }
  EXPECT_EQ(Run("start\nexpect Label active true\nframes 1\nexpect Label text idle\n"), 0)
      << "activity is known at once; " << err.str();
}

// What the save holds and where things are: a stored key (or its absence), a world position and
// the sorting order of what draws an object, each within the tolerance given.
TEST_F(ScriptRunnerTest, ExpectReadsStoredKeysPositionsAndSortingOrders) {
  EXPECT_EQ(Run("set COIN text 903\nset Step int 4\nstart\nframes 1\n"
                "expect key COIN 903\nexpect key Step 4\nexpect key Missing\n"
                "print Figure position\nprint Figure order\n"
                "expect Figure position 1.25 -2.5\nexpect Figure position 1.2 -2.45 0.06\n"
                "expect Figure order 25\nexpect Figure order 27 2\n"),
            0)
      << err.str();
  EXPECT_EQ(out.str(), "Figure position=1.25 -2.50\nFigure order=25\n");
  const struct {
    const char* line;
    int code;
    const char* says;
  } cases[] = {
      {"expect key COIN 904", 1, "expect key COIN: expected \"904\", got \"903\""},
      {"expect key Missing 1", 1, "expected \"1\", got no value"},
      {"expect key COIN", 1, "expected no value, got \"903\""},
      {"expect Figure position 1.2 -2.5", 1, "expected 1.2 -2.5, got 1.25 -2.50"},
      {"expect Figure order 27 1", 1, "expected 27 1, got 25"},
      {"expect Figure position 1", 2, "usage:"},
      {"expect Figure order 25 -1", 2, "the tolerance must be 0 or more"},
      {"expect Label order 0", 2, "draws nothing that has a sorting order"},
      {"print Figure colour", 2, "print TARGET [position|order]"},
  };
  for (const auto& c : cases) {
    err.str("");
    EXPECT_EQ(Run(std::string("set COIN text 903\nstart\nframes 1\n") + c.line + "\n"), c.code)
        << c.line;
    EXPECT_NE(err.str().find(c.says), std::string::npos) << c.line << " said: " << err.str();
  }
}

TEST_F(ScriptRunnerTest, RestartReopensTheSameSaveLaterAndQuitStopsTheScript) {
  EXPECT_EQ(Run("start\nset Seen int 1\nrestart +120\nget Seen\nquit\nget Seen\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "Seen=1\n") << "nothing after quit runs";
  EXPECT_EQ(clock_.UtcNow(), eng::TimePoint{std::chrono::seconds(1'800'000'120)})
      << "restart moved the clock by exactly its seconds (no frames ran)";
}

TEST_F(ScriptRunnerTest, CommentsAndTagsAreToldApart) {
  EXPECT_EQ(Run("# a comment line\n  # an indented one\nstart\nexpect #MainCamera active true\n"),
            0)
      << err.str();
}

}  // namespace

namespace {

// A bot follows what the game shows: taps until a text reads what it waits for, and gives up
// after its rounds with what it saw last.
TEST_F(ScriptRunnerTest, UntilRunsItsCommandsUntilTheTargetReadsTheValue) {
  EXPECT_EQ(Run("start\nframes 1\n"
                "until 10 Label text pressed 3 : tap Button ; wait 0.1\n"
                "expect Button:Presses.count value 3\n"
                "until 5 Label text pressed 3 : tap Button\n"),
            0)
      << err.str();
  EXPECT_EQ(Run("start\nframes 1\nuntil 2 Label text pressed 9 : tap Button\n"), 1);
  EXPECT_EQ(err.str(),
            "script:3: until Label text pressed 9: still \"pressed 2\" after 2 rounds\n");
  err.str("");
  EXPECT_EQ(Run("start\nframes 1\nuntil 2 Label text pressed 9 tap Button\n"), 2)
      << "no ' : ' before the commands";
}

}  // namespace
