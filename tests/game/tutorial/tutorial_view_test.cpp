// What the tutorial puts on the screen: the dimming with its hole, the hand that picks the stop
// the player can use now, and the renovation hint.

#include <gtest/gtest.h>

#include <variant>

#include "engine/input/box_collider_2d.hpp"
#include "engine/input/event_system.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/scenes/scene_common.hpp"
#include "game/scenes/tutorial_layer.hpp"
#include "game/scenes/ui_kit.hpp"
#include "game/tutorial/cartoon_mask_ui.hpp"
#include "game/tutorial/tutorial_pointer.hpp"
#include "game/tutorial/tutorial_renov.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using game::ui::Anchor;

// A 540 x 960 screen: canvas units are two pixels each.
class TutorialViewTest : public testing_support::WorldTest {
 protected:
  TutorialViewTest() { world().Service<eng::Screen>().SetSize(540, 960); }

  std::vector<eng::RectCommand> Rectangles() {
    eng::DrawList list;
    // Builds a fresh draw list on every call, so the result follows the current state of the
    // objects even when no frame has run since a change.
    world().Service<eng::RenderPipeline>().BuildFrame(world(), list);
    std::vector<eng::RectCommand> out;
    for (const eng::DrawCommand& c : list.commands())
      if (const auto* r = std::get_if<eng::RectCommand>(&c)) out.push_back(*r);
    return out;
  }
};

TEST_F(TutorialViewTest, TheDimmingCoversAllButTheHoleAndTakesNoTap) {
  eng::GameObject& canvas = game::ui::MakeCanvas(world(), "Canvas").gameObject();
  eng::Button& button = game::ui::MakeButton(canvas, "Open", "OPEN", Anchor::Center, {0, 0},
                                             {400, 200}, game::palette::kGrass);
  eng::GameObject& layer = game::ui::MakeCanvas(world(), "Tutorial", 40).gameObject();
  eng::GameObject& dim = game::ui::Node(layer, "Dim", Anchor::Stretch, {0, 0}, {0, 0});
  auto& mask = dim.AddComponent<game::CartoonMaskUI>();
  // The hole follows this rectangle, here the button on the other canvas.
  mask.mask = button.rectTransform();
  Frames(1);

  // The hole: the button's 200 x 100 pixels in the middle of the screen.
  const eng::Rect hole{170, 430, 200, 100};
  // The button's 400 x 200 units are 200 x 100 pixels, centred at (540 - 200) / 2 = 170 and (960 -
  // 100) / 2 = 430. The dimmed area must therefore be 518400 - 20000 = 498400 pixels; a gap or an
  // overlap between the rectangles would shift the sum.
  float dimmed = 0;
  for (const eng::RectCommand& r : Rectangles()) {
    // The fill colour tells the dimming from the rectangles the button itself draws.
    if (r.fill != mask.color()) continue;
    // The hole is shrunk by a pixel on every side, so rectangles that merely share its edge do not
    // count as overlapping.
    EXPECT_FALSE(r.dest.Overlaps({hole.x + 1, hole.y + 1, hole.width - 2, hole.height - 2}));
    dimmed += r.dest.width * r.dest.height;
  }
  EXPECT_FLOAT_EQ(dimmed, 540.f * 960.f - hole.width * hole.height);
  // This point lies in the dimmed corner and hits nothing, so the dimming is not itself a target.
  // The middle of the hole still reaches the button, although the tutorial canvas was given a
  // higher order.
  EXPECT_EQ(world().Service<eng::EventSystem>().UiHitAt({20, 20}), nullptr);
  EXPECT_EQ(world().Service<eng::EventSystem>().UiHitAt(hole.center()), &button.gameObject());

  // No frame is run after hiding the button; the next draw list must already cover the full 518400
  // pixels.
  button.gameObject().SetActive(false);
  dimmed = 0;
  for (const eng::RectCommand& r : Rectangles())
    if (r.fill == mask.color()) dimmed += r.dest.width * r.dest.height;
  EXPECT_FLOAT_EQ(dimmed, 540.f * 960.f) << "a hidden control leaves no hole";
}

TEST_F(TutorialViewTest, WithoutAMaskNothingIsDimmedAndItIsSaidOnce) {
  eng::GameObject& layer = game::ui::MakeCanvas(world(), "Tutorial", 40).gameObject();
  game::ui::Node(layer, "Dim", Anchor::Stretch, {0, 0}, {0, 0}).AddComponent<game::CartoonMaskUI>();
  Frames(1);
  // Nothing else in this scene draws rectangles, so an empty list means no dimming. The list is
  // built twice because a message tied to drawing would then be logged twice.
  EXPECT_TRUE(Rectangles().empty());
  EXPECT_TRUE(Rectangles().empty());
  EXPECT_EQ(log().CountText("CartoonMaskUI: no mask is set; nothing is dimmed."), 1);
}

// A pointer with three stops: two buttons and a pond in the world. Tests change what the player
// can use, run a frame and read which stop was chosen; the changes stay in force, so stops drop
// out one after another.
class TutorialPointerTest : public TutorialViewTest {
 protected:
  void SetUp() override {
    game::BuildScrollingCamera(world(), 0, 0, 8, {});
    canvas = &game::ui::MakeCanvas(world(), "Canvas").gameObject();
    collect = &game::ui::MakeButton(*canvas, "Collect", "", Anchor::Center, {-200, 0}, {200, 120},
                                    game::palette::kGold);
    upgrade = &game::ui::MakeButton(*canvas, "Upgrade", "", Anchor::Center, {200, 0}, {200, 120},
                                    game::palette::kGrass);
    // The pond is a world object with a collider, not a control on the canvas, so the pointer has
    // to handle both kinds of target.
    eng::GameObject& pond = world().CreateObject("Pond");
    pond.transform().setPosition({0, 4, 0});
    pond.AddComponent<eng::BoxCollider2D>().size = {2, 2};
    // Stretches over the whole canvas and is made after the buttons. It stays hidden until a test
    // uses it to cover every stop at once.
    popup =
        &game::ui::Panel(*canvas, "Popup", Anchor::Stretch, {0, 0}, {0, 0}, game::palette::kDim, 0)
             .gameObject();
    popup->SetActive(false);
    eng::GameObject& layer = game::BuildTutorialLayer(world());
    // Stops are given by object name and tried in this order. Upgrade counts only while the object
    // "Ready" is active; the other two have no such condition.
    pointer = &game::BuildPointer(layer, 0,
                                  {{.target = "Collect", .caption = "Collect"},
                                   {.target = "Upgrade", .when = "Ready"},
                                   {.target = "Pond", .caption = "Tap the pond"}});
    pointer->gameObject().SetActive(true);
    ready = &world().CreateObject("Ready");
    // The first frame lets the pointer choose its target, so tests can read it straight away.
    Frames(1);
  }
  eng::GameObject* Target() const { return pointer->target(); }

  eng::GameObject* canvas = nullptr;
  eng::Button* collect = nullptr;
  eng::Button* upgrade = nullptr;
  eng::GameObject* popup = nullptr;
  eng::GameObject* ready = nullptr;
  game::TutorialPointer* pointer = nullptr;
};

TEST_F(TutorialPointerTest, ItShowsTheFirstStopThePlayerCanUseNow) {
  EXPECT_EQ(Target(), &collect->gameObject());
  collect->setInteractable(false);
  Frames(1);
  EXPECT_EQ(Target(), &upgrade->gameObject()) << "a button that takes no tap is passed over";
  // Upgrade could still be tapped; hiding its condition object alone rules it out, and Collect is
  // still disabled, so the pond is next.
  ready->SetActive(false);
  Frames(1);
  EXPECT_EQ(Target(), world().Find("Pond")) << "a stop counts only while its condition shows";
  popup->SetActive(true);
  Frames(1);
  EXPECT_EQ(Target(), nullptr) << "a popup covers them all";
  // The hand and the dimming go while the pointer's own object stays active, so a hidden hand does
  // not mean the step is over.
  EXPECT_FALSE(pointer->hand->gameObject().activeSelf());
  EXPECT_FALSE(pointer->dim->activeSelf());
  EXPECT_TRUE(pointer->gameObject().activeSelf()) << "still the step's pointer";
}

TEST_F(TutorialPointerTest, TheHandTapsAtTheControlAndTheHoleSitsOverIt) {
  const eng::Rect button = collect->rectTransform().ScreenRect();
  EXPECT_TRUE(pointer->hole->ScreenRect().Overlaps(button));
  const eng::Rect hole = pointer->hole->ScreenRect();
  // The padding is in canvas units and lies on both sides, so it is doubled and then halved into
  // pixels. The button's own 200 units are already 100 pixels in its screen rectangle.
  EXPECT_NEAR(hole.width, button.width + 2 * game::TutorialPointer::kHolePadding * 0.5f, 0.5f);
  // Half a period in, the fingertip touches the control's middle; at the start it rests beside.
  Seconds(0.5);
  const eng::Vec3 touching = pointer->hand->transform().position();
  EXPECT_NEAR(touching.x, button.center().x, 1);
  EXPECT_NEAR(touching.y, button.center().y, 1);
  // Together with the wait above this makes a full period of one second, so the hand is back at
  // rest, more than 10 pixels off the middle on both axes.
  Seconds(0.5);
  const eng::Vec3 resting = pointer->hand->transform().position();
  EXPECT_GT(resting.x, button.center().x + 10);
  EXPECT_LT(resting.y, button.center().y - 10);
  EXPECT_EQ(pointer->caption->text(), "Collect");
  // The hand and the hole lie over this point, yet the tap must still reach the control they point
  // at.
  EXPECT_EQ(world().Service<eng::EventSystem>().UiHitAt(button.center()), &collect->gameObject())
      << "nothing of the pointer takes the tap";
}

TEST_F(TutorialViewTest, TheRenovationHintNeedsPondOneUnrenovatedAndMoreThan5000Coins) {
  struct Case {
    int pondLevel;
    const char* coins;
    bool shown;
  };
  // The coin limit is strict: 5001 shows the hint and 5000 does not. At pond level 1 it stays
  // hidden, even with 90000 coins.
  for (const Case c : {Case{0, "5001", true}, Case{0, "5000", false}, Case{1, "90000", false}}) {
    world().store().SetInt("FishingAreaI_1_LEVEL", c.pondLevel);
    world().store().SetString("COIN", c.coins);
    eng::GameObject& list = world().CreateObject("PondRenovationPopup");
    // The list is inactive while the component is added, so its check does not run before the hint
    // is assigned. Activating the list then triggers the check, and the result is read without
    // running a frame.
    list.SetActive(false);
    eng::GameObject& hint = world().CreateObject("TutorialRenov2");
    hint.SetActive(false);
    list.AddComponent<game::TutorialRenov>().tutorialRenov2 = hint;
    list.SetActive(true);
    EXPECT_EQ(hint.activeSelf(), c.shown) << c.pondLevel << " " << c.coins;
  }
}

}  // namespace
