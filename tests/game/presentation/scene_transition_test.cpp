/*
 * Checks what a scene switch leaves in the store: the exit time, the mark that an offline offer
 * was given, and the box countdown if there is one. These are written within the call that asks
 * for the switch, and the next scene's offline panel then works from the same store. Two small
 * scenes that lead to each other stand in for the game's own, and the fade tests start the
 * transition's routines by hand and step frames to follow them. The last test uses a bare world to
 * check how a rectangle is fitted to the screen's safe area.
 */
#include "game/presentation/scene_transition.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/economy/offline_earnings.hpp"
#include "game/merge/timer_box.hpp"
#include "game/presentation/safe_area.hpp"
#include "game/scenes/offline_panel.hpp"
#include "game/scenes/scene_common.hpp"
#include "game/scenes/scene_switch.hpp"
#include "game/scenes/ui_kit.hpp"
#include "tests/support/kept_save_fixture.hpp"

namespace {

using game::SceneTransition;

// Two scenes, each with the game's scene switch and offline panel, on a shared store and clock.
class SceneTransitionTest : public testing_support::KeptSaveTest {
 protected:
  SceneTransitionTest() {
    eng::World& world = OpenWorld();
    for (const char* name : {"First", "Second"}) {
      const std::string other = std::string(name) == "First" ? "Second" : "First";
      // The name is captured by value because the builder runs at each load, long after the loop's
      // string is gone.
      world.RegisterScene(name, [other](eng::World& w) {
        game::BuildGameSystems(w);
        eng::Canvas& canvas = game::ui::MakeCanvas(w, "Canvas");
        // The button's object is found by its target, so the one leading to Second is tapped as
        // SecondButton.
        game::BuildSceneSwitchButton(canvas.gameObject(), other, other);
        game::BuildOfflineEarningsPanel(w);
      });
    }
  }
  SceneTransition& transition() { return *world().FindObjectOfType<SceneTransition>(); }
  void Tap(const std::string& name) {
    eng::GameObject* target = world().Find(name);
    ASSERT_NE(target, nullptr) << name;
    const eng::Vec2 at = eng::EnsureRectTransform(*target).ScreenRect().center();
    auto& input = world().Service<eng::Input>();
    input.QueuePointerDown(at);
    input.QueuePointerUp(at);
    Frames(3);
  }
};

TEST_F(SceneTransitionTest, TheButtonsSwitchBothWaysThroughOneTransitionPerScene) {
  world().LoadScene("First");
  Frames(1);
  EXPECT_EQ(world().FindObjectsOfType<SceneTransition>().size(), 1u);
  Tap("SecondButton");
  EXPECT_EQ(world().activeSceneName(), "Second");
  Tap("FirstButton");
  EXPECT_EQ(world().activeSceneName(), "First");
  // After two more loads the count is still one: the transition of a scene left behind must not
  // pile up beside the new one.
  EXPECT_EQ(world().FindObjectsOfType<SceneTransition>().size(), 1u);
}

TEST_F(SceneTransitionTest, ASwitchMarksAnUncollectedOfferAsGivenAndTheNextSceneOffersNothing) {
  store().SetString("LastExitTime", "2026-12-18 08:00:00");  // two hours ago
  world().LoadScene("First");
  Frames(1);
  const auto* offline = world().FindObjectOfType<game::OfflineEarnings>();
  ASSERT_TRUE(offline->offerOpen());
  EXPECT_EQ(offline->earningsCaunt(), 3600);
  // A pause keeps the open offer for the next start; the switch marks it as given all the same.
  world().SendApplicationPause(true);
  world().SendApplicationPause(false);
  ASSERT_TRUE(store().HasKey("OFFLINE_OPEN_OFFER"));

  clock().AdvanceSeconds(42);
  transition().LoadSceneAsync("Second");
  // Read before any frame is stepped, so the record must be complete when the call returns. The
  // time is that of the switch, 42 seconds after the pause, not that of the pause.
  EXPECT_EQ(store().GetString("LastExitTime"), "2026-12-18 10:00:42");
  EXPECT_EQ(store().GetInt("RewardGiven"), 1);
  EXPECT_FALSE(store().HasKey("OFFLINE_OPEN_OFFER"));
  Frames(2);
  ASSERT_EQ(world().activeSceneName(), "Second");
  offline = world().FindObjectOfType<game::OfflineEarnings>();
  EXPECT_FALSE(offline->offerOpen());
  EXPECT_EQ(store().GetString("COIN"), "13") << "the coins of the first scene's offer are gone";
}

TEST_F(SceneTransitionTest, TheBoxCountdownIsSavedWhenOneExists) {
  world().LoadScene("First");
  Frames(1);
  transition().LoadSceneAsync("Second");
  EXPECT_FALSE(store().HasKey("TimerValueMerge")) << "no countdown, nothing saved";
  Frames(1);

  // The countdown lives across loads; kept disabled here, as only its saving matters.
  eng::GameObject& holder = world().CreateObject("TimerBox");
  world().DontDestroyOnLoad(holder);
  {
    eng::World::BuildScope scope(world());
    // Disabled before the scope closes, so no frame can count it down and the value stays at
    // exactly 42.5.
    holder.AddComponent<game::TimerBox>().setEnabled(false);
  }
  game::TimerBox* timer = game::TimerBox::Instance();
  ASSERT_NE(timer, nullptr);
  // A countdown at 42.5 s and running, read from the store, which then forgets it.
  store().SetFloat("TimerValueMerge", 42.5f);
  store().SetInt("TimerStateMerge", 1);
  timer->LoadTimer();
  // With the keys gone, finding them again after the switch proves that the switch wrote them and
  // that they are not left from this setup.
  store().DeleteKey("TimerValueMerge");
  store().DeleteKey("TimerStateMerge");
  ASSERT_FLOAT_EQ(timer->currentTime(), 42.5f);
  ASSERT_TRUE(timer->isRunning());
  transition().LoadSceneAsync("First");
  EXPECT_FLOAT_EQ(store().GetFloat("TimerValueMerge"), 42.5f);
  EXPECT_EQ(store().GetInt("TimerStateMerge"), 1);
  EXPECT_TRUE(store().HasKey("LastTimeMerge"));
}

TEST_F(SceneTransitionTest, AnUnknownSceneRecordsNothing) {
  world().LoadScene("First");
  Frames(1);
  // The name must be refused before anything is recorded. Otherwise a failed switch would mark the
  // offer as given while the player is still in the old scene.
  EXPECT_THROW(transition().LoadSceneAsync("Nowhere"), std::invalid_argument);
  EXPECT_FALSE(store().HasKey("LastExitTime"));
  EXPECT_FALSE(store().HasKey("RewardGiven"));
  Frames(1);
  EXPECT_EQ(world().activeSceneName(), "First");
}

TEST_F(SceneTransitionTest, TheFadeStartsClearAndRunsLinearlyToItsTarget) {
  world().LoadScene("First");
  SceneTransition& fader = transition();
  // A visible tint on a hidden image: the first frame has to switch the object on and clear the
  // alpha, yet leave the other channels alone.
  fader.fadeImage->setColor(eng::Color(0.1f, 0.2f, 0.3f, 0.7f));
  fader.fadeImage->gameObject().SetActive(false);
  Frames(1);
  EXPECT_TRUE(fader.fadeImage->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(fader.fadeImage->color().a, 0);
  EXPECT_FLOAT_EQ(fader.fadeImage->color().g, 0.2f) << "the colour is kept";

  fader.StartRoutine(fader.Fade(1));
  // A full fade takes about 60 frames, so 29 of them give roughly 0.48, inside the tolerance. The
  // 40 that follow run past the end, where the alpha must rest exactly on the target.
  for (int i = 0; i < 29; ++i) Frames(1);
  EXPECT_NEAR(fader.fadeImage->color().a, 0.5f, 0.02f);
  Frames(40);
  EXPECT_FLOAT_EQ(fader.fadeImage->color().a, 1);
}

TEST_F(SceneTransitionTest, TheFadedLoadRecordsTheExitToo) {
  world().LoadScene("First");
  Frames(1);
  SceneTransition& fader = transition();
  fader.StartRoutine(fader.LoadSceneWithFade("Second"));
  // About half of the fade. The load has to wait for the rest, or the scene would change in plain
  // view.
  Frames(30);
  EXPECT_EQ(world().activeSceneName(), "First") << "still fading out";
  Frames(40);
  EXPECT_EQ(world().activeSceneName(), "Second");
  EXPECT_EQ(store().GetInt("RewardGiven"), 1);
  EXPECT_TRUE(store().HasKey("LastExitTime"));
}

TEST(SafeAreaTest, FitsItsRectangleIntoTheSafeAreaOnceWhenCreated) {
  eng::World world;
  eng::Screen& screen = world.Service<eng::Screen>();
  screen.SetSize(1080, 2340);
  // The y axis counts from the bottom: the area runs from 90 to 90 + 2130 = 2220, which leaves 120
  // pixels for the notch. Divided by the height of 2340, the anchors become about 0.038 and 0.949.
  screen.SetSafeArea({0, 90, 1080, 2130});  // a notch at the top, a bar at the bottom
  eng::Canvas& canvas = game::ui::MakeCanvas(world, "Canvas");
  eng::GameObject& area = game::BuildSafeArea(canvas.gameObject());
  const eng::RectTransform& rect = *area.GetComponent<eng::RectTransform>();
  EXPECT_FLOAT_EQ(rect.anchorMin().x, 0);
  EXPECT_FLOAT_EQ(rect.anchorMin().y, 90.0f / 2340);
  EXPECT_FLOAT_EQ(rect.anchorMax().x, 1);
  EXPECT_FLOAT_EQ(rect.anchorMax().y, 2220.0f / 2340);
  // The whole screen is now safe, so a second fitting would move the upper anchor to 1.
  screen.SetSafeArea({0, 0, 1080, 2340});
  world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(rect.anchorMax().y, 2220.0f / 2340) << "not re-run on later changes";
}

}  // namespace
