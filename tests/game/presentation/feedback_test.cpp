// The feedback components where their timing or their numbers mean something to the player:
// sounds, the button pop, the sliding panel, the coin counter's pulse, and the test components'
// bonus table and cubic.

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/sound_player.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/bank_ui.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/scaling_text.hpp"
#include "game/presentation/button_animation_controller.hpp"
#include "game/presentation/jump_animation.hpp"
#include "game/presentation/slider_controller_t.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/presentation/unique_cubic_approximation.hpp"
#include "game/presentation/upgrade_ui_animator.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using game::FxTypes;
using game::SoundManager;

// Steps a world by hand, by frames or game seconds, and reads what the player would hear or see
// back from play counts, scales, positions and the log. The fixture registers the clips before a
// test body runs, and tests that count plays create the sound manager before triggering them.
// Components get their public fields first and their first frame afterwards, so start-up works
// with the test's values. Coins and renovations are announced through static event managers that
// the components answer, while button pops, panel slides and direct effects are called on the
// component itself.
class FeedbackTest : public testing_support::WorldTest {
 protected:
  FeedbackTest() {
    // The clips the manager names, whatever the engine ships with.
    for (const char* clip : {"button", "coin", "win"})
      sounds().RegisterClip(clip, eng::SoundClip{{0.f, 0.1f}, 44100});
  }
  eng::SoundPlayer& sounds() { return world().Service<eng::SoundPlayer>(); }
  // Runs one frame before returning, so the manager has started by the time a test sends it an
  // effect or an event.
  SoundManager& MakeSoundManager(const std::string& name = "Sounds") {
    auto& manager = world().CreateObject(name).AddComponent<SoundManager>();
    Frames(1);
    return manager;
  }
};

TEST_F(FeedbackTest, EachEffectPlaysItsClipOnceAndPlaysOverlap) {
  SoundManager& manager = MakeSoundManager();
  struct Case {
    FxTypes type;
    const char* clip;
  };
  for (const Case c : {Case{FxTypes::BUTTONPRESS, "button"}, Case{FxTypes::COINFX, "coin"},
                       Case{FxTypes::GAMEWIN, "win"}}) {
    const int before = sounds().PlayCount(c.clip);
    manager.PlayFx(c.type);
    EXPECT_EQ(sounds().PlayCount(c.clip), before + 1) << c.clip;
  }
  // No frame has run since the loop's coin, so direct plays are not merged within a frame as the
  // coin events of the next test are. The loop's play and this one make 2.
  manager.PlayFx(FxTypes::COINFX);
  EXPECT_EQ(sounds().PlayCount("coin"), 2) << "a second play overlaps the first";
  const int total = sounds().totalPlays();
  // 7 matches none of the effects above, and there is no clip name to look up, so the total over
  // all clips is compared.
  manager.PlayFx(static_cast<FxTypes>(7));
  EXPECT_EQ(sounds().totalPlays(), total) << "a value of no effect plays nothing";
}

TEST_F(FeedbackTest, TheSceneHasOneSoundManagerThatAnswersCoinsAndRenovations) {
  SoundManager& first = MakeSoundManager();
  eng::GameObject& more = world().CreateObject("MoreSounds");
  // The Ref turns false once its object is destroyed; the plain reference could not be tested
  // after the frame below.
  const eng::Ref<eng::GameObject> second(more);
  more.AddComponent<SoundManager>();
  Frames(1);
  EXPECT_FALSE(second) << "a second one removes itself";
  EXPECT_EQ(SoundManager::instance(), &first);

  // Two stands paying in one frame chime once; the next frame's coins chime again.
  game::GlobalEventManager::SendCoinCollectionTask(5);
  game::GlobalEventManager::SendCoinCollectionTask(7);
  EXPECT_EQ(sounds().PlayCount("coin"), 1);
  Frames(1);
  game::GlobalEventManager::SendCoinCollectionTask(5);
  EXPECT_EQ(sounds().PlayCount("coin"), 2);
  game::MetagameEventManager::SendIdPondRenovation(1, 1, 1);
  EXPECT_EQ(sounds().PlayCount("win"), 1);
}

TEST_F(FeedbackTest, AButtonPopsWhenShownAndShrinksAwayWhenUsed) {
  eng::GameObject& object = world().CreateObject("Button");
  // Hidden before the component is added, so the pop begins at SetActive(true) and the times below
  // count from there.
  object.SetActive(false);
  auto& pop = object.AddComponent<game::ButtonAnimationController>();
  // A wrong scale on purpose: reading 1 after showing proves the pop resets it instead of growing
  // from what it finds.
  object.transform().setLocalScale({0.5f, 0.5f, 1});
  object.SetActive(true);
  EXPECT_FLOAT_EQ(object.transform().localScale().x, 1) << "from 1 each time it is shown";
  Seconds(0.2);
  EXPECT_NEAR(object.transform().localScale().x, 1.15f, 1e-4);
  Seconds(0.1);
  EXPECT_NEAR(object.transform().localScale().x, 1, 1e-4) << "back to 1 a tenth later";
  pop.ButtonClickActive();
  Seconds(0.1);
  EXPECT_TRUE(object.activeSelf());
  // 0.21 s after the click in all. The object stays active while it shrinks and is switched off
  // only at the end.
  Seconds(0.11);
  EXPECT_FALSE(object.activeSelf());
  EXPECT_NEAR(object.transform().localScale().x, 0, 1e-4);
}

TEST_F(FeedbackTest, APanelSlidesInAndOutWithAClickEachWay) {
  MakeSoundManager();
  eng::GameObject& holder = world().CreateObject("Animator");
  eng::RectTransform& panel = eng::EnsureRectTransform(holder.CreateChild("Panel"));
  auto& animator = holder.AddComponent<game::UpgradeUIAnimator>();
  animator.panel = panel;
  // Set as a positive distance but used negated: 900 puts the hidden panel at -900, while
  // positionYIn is used as it stands.
  animator.positionY = 900;
  animator.positionYIn = 40;
  Frames(1);

  animator.PanelFadeIn();
  EXPECT_EQ(sounds().PlayCount("button"), 1);
  EXPECT_FLOAT_EQ(panel.anchoredPosition().y, -900) << "from below";
  Seconds(0.25);
  EXPECT_GT(panel.anchoredPosition().y, -900);
  EXPECT_LT(panel.anchoredPosition().y, 40);
  EXPECT_FALSE(animator.panelVisibleSold);
  // 0.51 s in all, just past the half-second slide. The flag turns true on arrival, not at the
  // call, as the check at 0.25 s shows.
  Seconds(0.26);
  EXPECT_FLOAT_EQ(panel.anchoredPosition().y, 40);
  EXPECT_TRUE(animator.panelVisibleSold);

  animator.PanelFadeOut();
  EXPECT_EQ(sounds().PlayCount("button"), 2);
  Seconds(0.51);
  EXPECT_FLOAT_EQ(panel.anchoredPosition().y, -900);
  EXPECT_FALSE(animator.panelVisibleSold);
}

TEST_F(FeedbackTest, TheCoinCounterPulsesWhenCoinsArriveAndNotWhenTheyAreSpent) {
  // Stored before BankUI starts, so 10 is the amount that the 15 below is compared with.
  world().store().SetString("COIN", "10");
  world().store().SetString("CRYSTAL", "0");
  eng::GameObject& bar = world().CreateObject("TopBar");
  auto& bank = bar.AddComponent<game::BankUI>();
  eng::Text& coins = bar.CreateChild("Coins").AddComponent<eng::Text>();
  bank.coinsText = coins;
  bank.scalingCoinsText = coins.gameObject().AddComponent<game::ScalingText>();
  bank.crystalsText = bar.CreateChild("Crystals").AddComponent<eng::Text>();
  Frames(1);
  const auto scale = [&] { return coins.transform().localScale().x; };

  game::BankData::SetCoins(15);
  game::GlobalEventManager::SendCoinsUpdated();
  Seconds(0.2);
  EXPECT_NEAR(scale(), 1.2f, 1e-4);
  Seconds(0.45);
  EXPECT_NEAR(scale(), 1, 1e-4);

  game::BankData::SetCoins(3);
  game::GlobalEventManager::SendCoinsUpdated();
  // 3 is less than the 15 before it. The scale is read at 0.2 s, where the first pulse stood at
  // 1.2, so a wrong pulse would show.
  Seconds(0.2);
  EXPECT_NEAR(scale(), 1, 1e-4) << "a purchase is no arrival";
}

TEST_F(FeedbackTest, AJumpInPlaceSaysWhenItIsDone) {
  eng::GameObject& coin = world().CreateObject("Coin");
  coin.transform().setPosition({1, 2, 0});
  coin.AddComponent<game::JumpAnimation>();
  Frames(1);
  // The jump starts by itself with the component. At 0.1 s the coin is in the air; by 0.35 s it is
  // back at exactly its starting height and the message is logged.
  Seconds(0.1);
  EXPECT_GT(coin.transform().position().y, 2);
  EXPECT_FALSE(log().Contains("Прыжок завершён!"));
  Seconds(0.25);
  EXPECT_TRUE(log().Contains("Прыжок завершён!"));
  EXPECT_FLOAT_EQ(coin.transform().position().y, 2);
}

class SliderControllerTTest : public FeedbackTest {
 protected:
  // Fills in the list, slider and button before the first frame, because the controller checks
  // them and attaches to the button when it starts. The button is kept in the fixture so tests can
  // click it afterwards.
  game::SliderControllerT& Build(std::vector<int> bonus) {
    eng::GameObject& object = world().CreateObject("Bonus");
    auto& controller = object.AddComponent<game::SliderControllerT>();
    controller.XBonus = std::move(bonus);
    controller.slider = object.CreateChild("Slider").AddComponent<eng::Slider>();
    button = &object.CreateChild("Button").AddComponent<eng::Button>();
    controller.increaseButton = *button;
    Frames(1);
    return controller;
  }
  eng::Button* button = nullptr;
};

TEST_F(SliderControllerTTest, EachFullBarStartsTheNextBonusUntilTheListIsUsedUp) {
  game::SliderControllerT& controller = Build({2, 3});
  EXPECT_FLOAT_EQ(controller.slider->maxValue(), 2);
  button->onClick.Send();
  EXPECT_FLOAT_EQ(controller.slider->value(), 1);
  // The second click fills the bar of 2: the counter moves to 1, the value drops to 0 and the
  // maximum becomes 3. Three more clicks bring the counter to 2, the length of the list, and the
  // button is disabled.
  button->onClick.Send();
  EXPECT_EQ(controller.counter(), 1);
  EXPECT_FLOAT_EQ(controller.slider->value(), 0);
  EXPECT_FLOAT_EQ(controller.slider->maxValue(), 3);
  for (int i = 0; i < 3; ++i) button->onClick.Send();
  EXPECT_EQ(controller.counter(), 2);
  EXPECT_TRUE(log().Contains("Обработка массива завершена!"));
  EXPECT_FALSE(button->interactable());
}

TEST_F(SliderControllerTTest, ItSaysSoWhenSomethingIsNotSet) {
  EXPECT_EQ(game::SliderControllerT{}.XBonus, (std::vector<int>{5, 10, 20, 30, 25, 40, 5, 20}));
  // Slider and button are both assigned here, so the empty list alone counts as something not set.
  Build({});
  EXPECT_TRUE(log().Contains("Не все компоненты назначены в инспекторе!"));
  EXPECT_FALSE(button->onClick.LiveListenerCount() > 0) << "the button is left alone";
}

TEST_F(FeedbackTest, TheCubicKeepsOneWholeValuePerPointEachAboveTheLast) {
  auto& cubic = world().CreateObject("Cubic").AddComponent<game::UniqueCubicApproximation>();
  Frames(1);
  EXPECT_EQ(cubic.uniqueYValues(), (std::set<int>{6,  7,  8,  9,  10, 11, 12, 13, 15, 17, 20, 24,
                                                  28, 29, 38, 45, 52, 58, 64, 69, 71, 72, 74, 92}));

  // Halves go to the even neighbour, and a value taken already moves up to the next free one.
  auto& flat = world().CreateObject("Flat").AddComponent<game::UniqueCubicApproximation>();
  // With a, b and c at zero the cubic is 2.5 at every x. The first point rounds to 2, the second
  // finds 2 taken and gets 3, the third gets 4; rounding halves up would give 3, 4, 5.
  flat.a = flat.b = flat.c = 0;
  flat.d = 2.5f;
  flat.xSequence = {1, 2, 3};
  Frames(1);
  EXPECT_EQ(flat.uniqueYValues(), (std::set<int>{2, 3, 4}));
}

}  // namespace
