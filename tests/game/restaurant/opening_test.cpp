// The opening bar, the open button and what opening switches on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/restaurant/button_rest_open.hpp"
#include "game/restaurant/restaurant_manager.hpp"
#include "game/restaurant/restaurant_open_slider.hpp"
#include "game/scenes/scene_common.hpp"
#include "tests/game/restaurant/restaurant_fixture.hpp"

namespace {

using eng::BigAmount;
using game::RestaurantOpenSlider;

// A price of 99 keeps the logarithms simple, since the curve works on the amount plus one and so
// on 100. There are five level factors but six cycle lengths, because level 0 has a length and no
// factor.
constexpr const char* kPrice99 = R"({"_priceOpenRestaurant": 99, "_startProfit": 1,
    "_levelXRestaurant": [1, 1, 1, 1, 1], "_delayTimerRestaurant": [60, 60, 60, 60, 60, 60]})";

// Builds only the opening display and its manager by hand, so that each test decides what is
// stored, whether the camera scrolls and whether the first frame has run.
class OpeningTest : public restaurant_test::RestaurantTest {
 protected:
  // Pointers into the world that Build filled; they are of no use after the next Open. The scroll
  // stays null when the display was built without a scrolling camera.
  struct Parts {
    RestaurantOpenSlider* slider = nullptr;
    game::ButtonRestOpen* button = nullptr;
    game::RestaurantManager* manager = nullptr;
    game::ScreenScroll* scroll = nullptr;
    eng::GameObject* container = nullptr;
    eng::GameObject* kitchen = nullptr;
  };

  // The opening display as the restaurant scene has it; without a camera as the pond scene's.
  Parts Build(bool withCamera = true, bool start = true) {
    Parts p;
    {
      // The parts refer to one another, so all are made and wired before the scope closes and the
      // first frame runs.
      eng::World::BuildScope scope(world());
      if (withCamera) {
        p.scroll = &game::BuildScrollingCamera(world(), 0, 0, 9.6f, {0, 0, 0, 13});
      } else {
        game::BuildMainCamera(world(), 0, 0, 9.6f);
      }
      eng::GameObject& root = world().CreateObject("Restaurant");
      p.slider = &root.AddComponent<RestaurantOpenSlider>();
      p.slider->restaurantInfo = Info(kPrice99);
      // Left unset for the plain camera; the slider has to cope with having nothing to move.
      if (p.scroll) p.slider->screenScroll = p.scroll;
      p.container = &root.CreateChild("SliderRestOpen");
      p.slider->openRestaurantSlider = &p.container->CreateChild("Bar").AddComponent<eng::Slider>();
      p.slider->openRestaurantText = &p.container->CreateChild("Text").AddComponent<eng::Text>();
      p.slider->textTitleRest = &p.container->CreateChild("Title");
      // The button is a child of the container, so when the manager hides the container on
      // opening, the button goes with it.
      eng::GameObject& open = p.container->CreateChild("ButtonRestOpen");
      p.slider->openButtonRestaurant = &open;
      p.button = &open.AddComponent<game::ButtonRestOpen>();
      p.button->particleSystemCoin = &open.AddComponent<eng::ParticleSystem>();
      p.kitchen = &root.CreateChild("Kitchen");
      p.manager = &root.AddComponent<game::RestaurantManager>();
      p.manager->sliderRestOpen = p.container;
      p.manager->kitchen = p.kitchen;
      p.button->restaurantManager = p.manager;
    }
    // Without this frame the components exist but have not started, which is the state the test of
    // an early gain needs.
    if (start) Frames(1);
    return p;
  }
  static bool Active(const eng::Ref<eng::GameObject>& object) { return object->activeSelf(); }
  // Only for parts built with the scrolling camera, as it goes through the scroll.
  float CameraY(const Parts& p) const { return p.scroll->camera->transform().position().y; }
};

TEST_F(OpeningTest, TheBarFillsOnALogarithmicCurve) {
  struct Case {
    long long progress, target;
    float fill;
  };
  // The results fit 0.3 r + 0.7 r squared, where r is log(progress + 1) / log(target + 1). For 9
  // of 99, r is log 10 / log 100 = 1/2, which gives 0.15 + 0.175 = 0.325. Progress below zero
  // counts as empty and progress past the target as full.
  const Case cases[] = {
      {0, 99, 0},
      {-5, 99, 0},
      {99, 99, 1},
      {150, 99, 1},
      {9, 99, 0.325f},
      // r = log 10 / log 1000 = 1/3: 0.1 + 0.7 / 9
      {9, 999, 0.3f / 3 + 0.7f / 9},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(RestaurantOpenSlider::FillValue(c.progress, c.target), c.fill, 1e-6f)
        << c.progress << " of " << c.target;
  }
}

TEST_F(OpeningTest, AGainPastThePriceStoresThePriceAndShowsTheOpenButtonAtOnce) {
  // Nine short of the price, so the gain of 50 would reach 140 and has to be cut to 99.
  store().SetString("OpenRestaurantProgress", "90");
  Parts p = Build();
  EXPECT_EQ(p.slider->openRestaurantText->text(), "90 / 99");
  EXPECT_FALSE(Active(p.slider->openButtonRestaurant));
  EXPECT_TRUE(Active(p.slider->textTitleRest));

  p.slider->OpenRestaurantProgress(50);
  EXPECT_EQ(SavedText("OpenRestaurantProgress"), "99");
  EXPECT_EQ(p.slider->openRestaurantText->text(), "99 / 99");
  // The bar is set to full before it is hidden, and nothing has to pass in time: no frame runs
  // between the gain and these checks.
  EXPECT_FLOAT_EQ(p.slider->openRestaurantSlider->value(), 1);
  EXPECT_TRUE(Active(p.slider->openButtonRestaurant));
  EXPECT_FALSE(Active(p.slider->textTitleRest));
  EXPECT_FALSE(p.slider->openRestaurantSlider->gameObject().activeSelf());

  // It keeps counting after that, capped.
  p.slider->OpenRestaurantProgress(1);
  EXPECT_EQ(store().GetString("OpenRestaurantProgress"), "99");
}

TEST_F(OpeningTest, AnUnreadableProgressCountsAsNothing) {
  // The text begins with a number on purpose. Reading just that part would show 12 and then store
  // 17, so the 5 below proves that the whole text was refused.
  store().SetString("OpenRestaurantProgress", "12 coins");
  Parts p = Build();
  EXPECT_EQ(p.slider->openRestaurantText->text(), "0 / 99");
  p.slider->OpenRestaurantProgress(5);
  EXPECT_EQ(store().GetString("OpenRestaurantProgress"), "5");
}

TEST_F(OpeningTest, AGainBeforeTheBarStartsIsNeitherCappedAtZeroNorLost) {
  store().SetString("OpenRestaurantProgress", "40");
  // The parts are not kept, since the bar is reached through Instance(), which must already work
  // before the start.
  Build(true, false);
  // Created, not started: a rise reaching it now counts from the stored progress.
  RestaurantOpenSlider::Instance()->OpenRestaurantProgress(BigAmount(10));
  // 40 + 10 = 50. Forgetting the stored progress would leave 10, and capping by a price not yet
  // read would leave 0.
  EXPECT_EQ(store().GetString("OpenRestaurantProgress"), "50");
}

// The progress is full in every case, so the open button is due each time and only the tutorial
// step and the open flag decide about the camera.
TEST_F(OpeningTest, TheCameraRisesForTheButtonOnlyForATutorialPlayerOfAClosedRestaurant) {
  struct Case {
    int tutorialStep, open;
    float rise;
  };
  // Step 0 with a closed restaurant raises the camera by 2.5; a later step or an open restaurant
  // each keep it at 0 by themselves.
  for (const Case& c : {Case{0, 0, 2.5f}, Case{3, 0, 0}, Case{0, 1, 0}}) {
    store().SetString("OpenRestaurantProgress", "99");
    store().SetInt("TutorialStep", c.tutorialStep);
    store().SetInt("RESTAURANT_OPEN", c.open);
    Parts p = Build();
    Seconds(1.2);
    EXPECT_NEAR(CameraY(p), c.rise, 1e-4) << "step " << c.tutorialStep << ", open " << c.open;
    // Gives the next case a fresh world. In the old one its bar would be a second bar, and a
    // second bar removes itself.
    Open();
  }
}

TEST_F(OpeningTest, ADisplayWithoutACameraOnlyShowsTheProgress) {
  store().SetString("OpenRestaurantProgress", "98");
  Parts p = Build(false);
  // Read after the first frame and before the gain, so the comparison covers just what the gain
  // sets off.
  const eng::Vec3 start = eng::Camera::Main(world())->transform().position();
  // 98 + 5 passes the price, which is the moment at which a scrolling camera could be asked to
  // rise.
  p.slider->OpenRestaurantProgress(5);
  Seconds(1.2);
  EXPECT_EQ(eng::Camera::Main(world())->transform().position(), start);
  EXPECT_TRUE(Active(p.slider->openButtonRestaurant));
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 0);
}

TEST_F(OpeningTest, ASecondBarRemovesItselfAndTheFirstKeepsCounting) {
  Parts p = Build();
  {
    // The first bar has already run a frame and is the registered one when the second is created.
    eng::World::BuildScope scope(world());
    auto& second = world().CreateObject("SecondBar").AddComponent<RestaurantOpenSlider>();
    second.restaurantInfo = Info(kPrice99);
  }
  Frames(1);
  // The frame above is needed for this: the second object is looked up only after the world has
  // had a frame to drop it.
  EXPECT_EQ(world().Find("SecondBar"), nullptr);
  EXPECT_EQ(RestaurantOpenSlider::Instance(), p.slider);
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 0) << "the second one does nothing else";
}

TEST_F(OpeningTest, TheOpenButtonOpensForGoodAndStartsTheTutorialOnlyFromItsStart) {
  struct Case {
    int tutorialStep;
    std::vector<int> sent;
  };
  // Steps 0 and -1 both count as the start and send step 1; at step 3 the tutorial is under way
  // and opening sends nothing.
  for (const Case& c : {Case{0, {1}}, Case{-1, {1}}, Case{3, {}}}) {
    store().SetInt("TutorialStep", c.tutorialStep);
    store().SetString("OpenRestaurantProgress", "99");
    Parts p = Build();
    std::vector<int> sent;
    game::MetagameEventManager::OnTutorialStep().AddListener(
        [&sent](int step) { sent.push_back(step); });
    // The closed state is asserted first, so the checks after the purchase of the opening prove a
    // change and not a state that was there before.
    ASSERT_TRUE(p.container->activeSelf());
    ASSERT_FALSE(p.kitchen->activeSelf());

    // The button passes the opening on to the manager, which swaps container and kitchen; all of
    // it shows without running another frame.
    p.button->OpenRestaurant();
    EXPECT_EQ(sent, c.sent) << "step " << c.tutorialStep;
    EXPECT_EQ(SavedInt("RESTAURANT_OPEN"), 1);
    EXPECT_FALSE(p.container->activeSelf()) << "the opening display goes";
    EXPECT_TRUE(p.kitchen->activeSelf());
    EXPECT_TRUE(p.button->particleSystemCoin->IsPlaying());
    Open();
    // The flag outlives the world. Left in place, it would have the next case start with an open
    // restaurant and fail at the asserts above.
    store().DeleteKey("RESTAURANT_OPEN");
  }
}

TEST_F(OpeningTest, TheRestaurantShowsItsPartsByOpeningAndLevel) {
  struct Case {
    int open, level;
    bool opening, kitchen, timer, menuStop;
  };
  // The flag alone swaps opening display and kitchen. The timer also needs a level above 0, and
  // the menu's stop goes only when that level is there, so the second case has a kitchen but
  // neither profit nor menu.
  const Case cases[] = {
      {0, 0, true, false, false, true},
      {1, 0, false, true, false, true},
      {1, 3, false, true, true, false},
  };
  for (const Case& c : cases) {
    store().SetInt("RESTAURANT_OPEN", c.open);
    store().SetInt("RESTAURANT_LEVEL", c.level);
    eng::GameObject* timer = nullptr;
    eng::GameObject* stop = nullptr;
    Parts p;
    {
      // Only the manager and the four objects it switches are made here, without the slider, so
      // nothing else can have set their state.
      eng::World::BuildScope scope(world());
      eng::GameObject& root = world().CreateObject("Restaurant");
      p.container = &root.CreateChild("SliderRestOpen");
      p.kitchen = &root.CreateChild("Kitchen");
      timer = &root.CreateChild("TimerRestProfit");
      stop = &root.CreateChild("ButtonMenuStop");
      p.manager = &root.AddComponent<game::RestaurantManager>();
      p.manager->sliderRestOpen = p.container;
      p.manager->kitchen = p.kitchen;
      p.manager->timerRestProfit = timer;
      p.manager->buttonMenuStop = stop;  // the chef and the rest are not in this scene
    }
    // The manager applies the stored state when it starts, so the objects are compared after one
    // frame.
    Frames(1);
    EXPECT_EQ(p.container->activeSelf(), c.opening) << c.open << "/" << c.level;
    EXPECT_EQ(p.kitchen->activeSelf(), c.kitchen) << c.open << "/" << c.level;
    EXPECT_EQ(timer->activeSelf(), c.timer) << c.open << "/" << c.level;
    EXPECT_EQ(stop->activeSelf(), c.menuStop) << c.open << "/" << c.level;
    Open();
  }
}

}  // namespace
