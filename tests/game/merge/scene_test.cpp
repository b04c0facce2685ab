/*
 * Loads the registered restaurant scene on a prepared save and checks what its components show and
 * do: board wiring, box bursts, track scrolling, item labels, the level bar and its star, and a
 * real drag. A test that needs saved state writes the store keys first and then calls Open,
 * because the scene takes its state from the store as it loads. Pointer events are queued and take
 * effect in the frame run after them, so each press or release is followed by Seconds. The pulsing
 * test needs no scene and steps a bare world by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/core/world.hpp"
#include "engine/data/log.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/merge/box_merge_controller.hpp"
#include "game/merge/box_open_activator.hpp"
#include "game/merge/game_controller.hpp"
#include "game/merge/item.hpp"
#include "game/merge/item_info.hpp"
#include "game/merge/pulsing_animation.hpp"
#include "game/merge/scroll_rect_controller.hpp"
#include "game/merge/slider_level_merge.hpp"
#include "game/merge/slot.hpp"
#include "game/merge/star_particle.hpp"
#include "game/merge/timer_box.hpp"
#include "game/presentation/scroll_hint.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/support/kept_save_fixture.hpp"

namespace {

// The restaurant scene as the game builds it.
class RestaurantSceneTest : public testing_support::KeptSaveTest {
 protected:
  // Store keys must be set before this call. The single frame at the end gives the scene's
  // components a first update, so tests read labels and positions that are already filled in.
  void Open() {
    eng::World& w = OpenWorld(3);
    game::RegisterGameScenes(w);
    w.LoadScene(game::kRestaurantScene);
    Seconds(1.0 / 60);
  }
  // Throws instead of returning null, so a component missing from the scene fails the test with a
  // message rather than crashing at the first use.
  template <class T>
  T& Find() {
    T* found = world().FindObjectOfType<T>(true);
    if (!found) throw std::runtime_error("missing component");
    return *found;
  }
};

TEST_F(RestaurantSceneTest, TheBoardIsWiredByItsNames) {
  Open();
  game::GameController& board = *game::GameController::instance();
  ASSERT_EQ(board.slots.size(), 20u);
  for (std::size_t n = 0; n < board.slots.size(); ++n) {
    EXPECT_EQ(board.slots[n]->gameObject().name(), "Slot_" + std::to_string(n));
    EXPECT_EQ(board.slots[n]->transformPoin->transform().position(),
              Find<game::BoxMergeController>().transform().position())
        << "items fly out of the box";
  }
  ASSERT_EQ(board.slotsScroll.size(), 8u);
  for (const auto& track : board.slotsScroll) {
    EXPECT_EQ(track->levelScrollText->text(), "lv.0");
    EXPECT_TRUE(track->tileBase->activeSelf());
  }
  EXPECT_EQ(game::TimerBox::Instance()->caunterBoxText->text(), "2/3");
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 0);
}

// Each burst plays in the step that hides a box; the player must see it all the same.
TEST_F(RestaurantSceneTest, TheBoxBurstsAreSeenWhenItOpensAndWhenItCloses) {
  Open();
  // Playing alone does not prove that a burst is visible: a system under a hidden parent draws
  // nothing, and one without live particles shows nothing. All three conditions are needed.
  const auto seen = [](const eng::ParticleSystem& fx) {
    return fx.IsPlaying() && fx.gameObject().activeInHierarchy() && fx.particleCount() > 0;
  };
  game::BoxMergeController& box = Find<game::BoxMergeController>();
  eng::ParticleSystem& opening = *box.particleSystem;
  eng::ParticleSystem& closing = *Find<game::BoxOpenActivator>().particleSystem;
  box.OpenBox();
  Seconds(1.0 / 60);
  EXPECT_TRUE(seen(opening)) << "at the tap";
  EXPECT_FALSE(closing.IsPlaying());
  // The wait has to end when the closed box is already back but the closing burst still has live
  // particles. A much longer wait could miss the burst.
  Seconds(2.05);
  ASSERT_TRUE(box.box->activeSelf()) << "the closed box is back";
  EXPECT_TRUE(seen(closing)) << "when the opened box closes";
}

// The markers at the track's ends say on which side more tiles lie.
TEST_F(RestaurantSceneTest, APickUpScrollsTheTrackToTheFamilyInOneSecond) {
  Open();
  eng::ScrollRect& scroll = *Find<game::ScrollRectController>().scrollRect;
  const game::ScrollHint& hint = Find<game::ScrollHint>();
  // The pair is (more to the left, more to the right): (false, true) at position 0, (true, true)
  // in between and (true, false) at position 1.
  const auto markers = [&] {
    return std::pair{hint.moreLeft->activeSelf(), hint.moreRight->activeSelf()};
  };
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0);
  EXPECT_EQ(markers(), std::pair(false, true));
  game::MetagameEventManager::SendScrollControllerMerge(1);
  Seconds(0.5);
  // Half of the one-second slide gives 0.5. A 1/60 s frame moves the track by about 0.017, so 0.03
  // allows for an error of nearly two frames.
  EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.5f, 0.03f) << "linear";
  EXPECT_EQ(markers(), std::pair(true, true));
  Seconds(0.55);
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 1) << "it ends exactly on the value";
  // One more frame runs before the markers are read, so the check does not depend on whether the
  // hint updates before or after the scroll within a frame.
  Seconds(1.0 / 60);
  EXPECT_EQ(markers(), std::pair(true, false));
}

TEST_F(RestaurantSceneTest, AnItemAndItsCarriedCopyShowTheirLevelsNumber) {
  // The id differs from the index and type, so a label of 6 can only come from the id.
  store().SetInt("Slot_3_itemId", 6);
  store().SetInt("Slot_3_itemIndex", 2);
  store().SetInt("Slot_3_itemType", 2);
  Open();
  game::GameController& board = *game::GameController::instance();
  const game::Item& item = *board.slots.at(3)->currentItem();
  ASSERT_TRUE(item.levelText);
  EXPECT_EQ(item.levelText->text(), "6");
  const eng::Vec3 at = eng::Camera::Main(world())->WorldToScreenPoint(item.transform().position());
  world().Service<eng::Input>().QueuePointerDown(at.xy());
  Seconds(1.0 / 60);
  ASSERT_TRUE(board.carryingItem());
  ASSERT_TRUE(board.carryingItem()->levelText);
  EXPECT_EQ(board.carryingItem()->levelText->text(), "6");
  EXPECT_EQ(board.carryingItem()->levelText->drawSpace(), eng::DrawSpace::Overlay)
      << "over the track, with the carried picture";
  // Releasing at the press point ends the carry, so the test does not finish with an item still
  // held.
  world().Service<eng::Input>().QueuePointerUp(at.xy());
  Seconds(1.0 / 60);
}

TEST_F(RestaurantSceneTest, TheLevelBarFillsAndFiresItsStarFromTheNextLevel) {
  store().SetInt("RESTAURANT_LEVEL", 2);
  Open();
  game::SliderLevelMerge& bar = Find<game::SliderLevelMerge>();
  EXPECT_EQ(bar.maxLevel(), 5);
  EXPECT_FLOAT_EQ(bar.slider->maxValue(), 5);
  // The fill is read only after a second, since the bar may still be moving towards its value
  // before then.
  Seconds(1);
  EXPECT_FLOAT_EQ(bar.slider->value(), 2);
  ASSERT_EQ(bar.images.size(), 6u);
  const char* expected[] = {"merge_level_first", "merge_level_on",  "merge_level_on",
                            "merge_level_off",   "merge_level_off", "merge_level_off"};
  // With level 2 of 5 there are six images, 0 to 5: image 0 has its own sprite, 1 and 2 are
  // reached, and 3 to 5 are still off.
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(bar.images[i]->sprite, expected[i]) << i;

  game::StarParticle& star = *bar.starParticle;
  bar.MoveStarSlider();
  ASSERT_TRUE(star.star->activeSelf());
  // The star starts at image 3, which is the stored level 2 plus one.
  const eng::Vec3 at = star.star->transform().position();
  EXPECT_NEAR(at.x, bar.images[3]->transform().position().x, 0.5f) << "at the next level";
  EXPECT_NEAR(at.y, bar.images[3]->transform().position().y, 0.5f);
  EXPECT_TRUE(star.blackBack->gameObject().activeSelf());
  ASSERT_EQ(star.particles().size(), 10u);
  for (const auto& spark : star.particles()) EXPECT_TRUE(spark->activeSelf());
  Seconds(1.5);
  EXPECT_FALSE(star.star->activeSelf()) << "hidden after its flight";
  EXPECT_FALSE(star.blackBack->gameObject().activeSelf());
  for (const auto& spark : star.particles()) EXPECT_FALSE(spark->activeSelf());
}

TEST_F(RestaurantSceneTest, ASecondStarRestartsFromTheSecondPosition) {
  Open();
  game::StarParticle& star = Find<game::StarParticle>();
  star.FireStar({-200, 100});
  Seconds(0.3);
  // The first flight is still under way after 0.3 s. No frame runs between this call and the
  // checks, so FireStar itself must reset the position, the scale and every spark.
  star.FireStar({300, -400});
  EXPECT_EQ(star.star->transform().localPosition(), eng::Vec3(300, -400, 0));
  EXPECT_EQ(star.star->transform().localScale(), eng::Vec3(0, 0, 0));
  for (const auto& spark : star.particles()) {
    EXPECT_EQ(spark->transform().localPosition(), eng::Vec3(300, -400, 0));
  }
  Seconds(1.5);
  EXPECT_FALSE(star.star->activeSelf());
}

TEST_F(RestaurantSceneTest, AtTheLastLevelNoStarIsFired) {
  // Level 5 is the bar's maximum and its images end at index 5, so there is no next image for a
  // star to start from.
  store().SetInt("RESTAURANT_LEVEL", 5);
  Open();
  Seconds(1);
  game::SliderLevelMerge& bar = Find<game::SliderLevelMerge>();
  bar.MoveStarSlider();
  EXPECT_FALSE(bar.starParticle->star->activeSelf());
}

TEST(PulsingAnimationTest, ATriangleWaveBetweenOneAndOnePlusTheAmount) {
  eng::World world;
  eng::GameObject& object = world.CreateObject("Glow");
  // A starting scale other than 1 shows that the pulse multiplies the object's own scale instead
  // of replacing it.
  object.transform().setLocalScale({2, 2, 2});
  auto& pulse = object.AddComponent<game::PulsingAnimation>();
  // This 0.01 s counts in the pulse's time, which puts the later frames at 0.06 and 0.11. The wave
  // peaks at 0.05 and repeats every 0.1 s, so one sample lies on the falling side and the other on
  // the next rise.
  world.Step(0.01f);
  EXPECT_FALSE(object.activeSelf()) << "it hides itself when it starts";
  pulse.StartPulsing();
  // time 0.06 after this frame: p = 0.1 - |(0.06 x 2 mod 0.2) - 0.1| = 0.08
  world.Step(0.05f);
  EXPECT_NEAR(object.transform().localScale().x, 2 * 1.08f, 1e-4);
  world.Step(0.05f);  // time 0.11: (0.22 mod 0.2) = 0.02, p = 0.02
  EXPECT_NEAR(object.transform().localScale().x, 2 * 1.02f, 1e-4);
  pulse.StopPulsing();
  EXPECT_FALSE(object.activeSelf());
  EXPECT_FALSE(pulse.isPulsing());
}

}  // namespace

// A drag at a player's pace (0.4 s) to a track slot the player sees lands on that slot: the pick
// up does not slide the track under the finger. A slot out of view is brought into it.
TEST_F(RestaurantSceneTest, ADragAtAPlayersPaceLandsOnTheTrackSlotThePlayerSaw) {
  store().SetInt("Slot_1_itemId", 0);
  store().SetInt("Slot_1_itemIndex", 3);
  store().SetInt("Slot_1_itemType", 3);  // a sideboard, the last family wholly in view
  store().SetInt("Slot_2_itemId", 0);
  store().SetInt("Slot_2_itemIndex", 7);
  store().SetInt("Slot_2_itemType", 7);  // a flowerpot, at the far end of the track
  Open();
  game::GameController& board = *game::GameController::instance();
  const eng::ScrollRect& scroll = Find<eng::ScrollRect>();
  ASSERT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0);
  eng::Input& input = world().Service<eng::Input>();
  const eng::Camera& camera = *eng::Camera::Main(world());
  // Both screen points are taken before the press, so `b` is where the player saw the tile. If the
  // pick up moved the track, the release would miss that tile and the level check below would
  // fail.
  const auto drag = [&](int from, game::ItemType family) {
    const eng::Vec2 a =
        camera.WorldToScreenPoint(board.slots.at(from)->transform().position()).xy();
    const eng::Vec2 b = board.slotsScroll.at(static_cast<std::size_t>(family))
                            ->gameObject()
                            .GetComponent<eng::RectTransform>()
                            ->ScreenRect()
                            .center();
    input.QueuePointerDown(a);
    Seconds(1.0 / 60);
    // 24 moves of one frame each take 0.4 s, and the last one has fraction 1, so the pointer is
    // exactly on `b` before the release.
    for (int i = 1; i <= 24; ++i) {
      input.QueuePointerMove(eng::Lerp(a, b, static_cast<float>(i) / 24));
      Seconds(1.0 / 60);
    }
    input.QueuePointerUp(b);
    Seconds(1.0 / 60);
  };
  drag(1, game::ItemType::Sideboard);
  EXPECT_EQ(store().GetInt("Sideboard_RESTAURANT_LEVEL"), 1);
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 0) << "the track stayed put";
  EXPECT_EQ(board.slots.at(1)->currentItem(), nullptr);

  // The pointer is held still on the board slot, so only the pick up can move the track. The slide
  // takes one second and 1.1 s leaves a small margin.
  input.QueuePointerDown(camera.WorldToScreenPoint(board.slots.at(2)->transform().position()).xy());
  Seconds(1.1);
  EXPECT_FLOAT_EQ(scroll.horizontalNormalizedPosition(), 1) << "out of view: slid to it";
  input.QueuePointerUp(camera.WorldToScreenPoint(board.slots.at(2)->transform().position()).xy());
  Seconds(1.0 / 60);
}
