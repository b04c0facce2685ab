/*
 * Checks how queued pointer input becomes press, release and click calls on interface elements and
 * on world objects with colliders. Input is queued in pixels and handled when a frame runs;
 * interface hits come before the world, and a press goes to an object that can take it. A click
 * needs a press and a release on the same object, and in the world also no long slide in between.
 * The fixture places a button at the centre of the view and a camera whose scale makes world
 * positions easy to convert to pixels.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/box_collider_2d.hpp"
#include "engine/input/circle_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using eng::Button;
using eng::GameObject;
using eng::PointerEvent;
using eng::Vec2;
using ui_testing::Px;

// Records the pointer calls its object receives.
class PointerProbe : public eng::Component {
  LK_COMPONENT(PointerProbe)
 public:
  std::vector<std::string> seen;
  PointerEvent last;
  bool throws = false;

  // Marks the object as one that takes pointer input, which is how the world boxes receive
  // presses.
  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(PointerEvent& e) override { Note("down", e); }
  void OnPointerUp(PointerEvent& e) override { Note("up", e); }
  void OnPointerClick(PointerEvent& e) override { Note("click", e); }

 private:
  // Records the call before throwing, so a failing probe still shows what reached it. The event is
  // copied so that a test can read it after the frame.
  void Note(const char* what, PointerEvent& e) {
    seen.emplace_back(what);
    last = e;
    if (throws) throw std::runtime_error("handler failed");
  }
};

using Seen = std::vector<std::string>;

class EventSystemTest : public ui_testing::UiTest {
 protected:
  EventSystemTest() {
    // An orthographic size of 5 is half the view's height, so 10 units fill 960 pixels, giving 96
    // pixels per unit.
    GameObject& eye = world().CreateObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setLocalPosition({0, 0, -10});
    eye.AddComponent<eng::Camera>().orthographicSize = 5;  // 96 pixels per unit
  }

  // Members are initialised in the order of their declaration, before the constructor's body. The
  // canvas must therefore come first, then the image placed on it, then the button added to that
  // image's object.
  eng::Canvas& canvas = MakeCanvas();
  // A 300 x 200 button centred at canvas (540, 960): pixels 195..345 x 430..530.
  eng::Image& buttonImage = MakeImage(canvas.gameObject(), "Buy", {0, 0}, {300, 200});
  Button& button = buttonImage.gameObject().AddComponent<Button>();
  int clicks = 0;

  void SetUp() override {
    button.onClick.AddListener([this] { ++clicks; });
  }

  // Puts the collider and the probe on the same object, so a hit on the collider is recorded
  // there.
  GameObject& WorldBox(const char* name, Vec2 at) {
    GameObject& o = world().CreateObject(name);
    o.transform().setLocalPosition(at);
    o.AddComponent<eng::BoxCollider2D>();
    o.AddComponent<PointerProbe>();
    return o;
  }
  // World (0, 0) is the centre of the view at pixel (270, 480); for example, (1, 1) becomes (366,
  // 576).
  static Vec2 WorldToPixels(Vec2 world) { return {270 + world.x * 96, 480 + world.y * 96}; }
};

TEST_F(EventSystemTest, PressAndReleaseOnTheButtonClicksOnce) {
  const eng::Object& owner = button.gameObject();
  int wired = 0;
  // Click actions are a second route beside onClick, and the single click must trigger both once.
  button.AddClickAction(owner, "Shop.Buy", [&] { ++wired; });
  input().QueuePointerDown({270, 480});
  Frames(1);
  EXPECT_EQ(events().pressedObject(), &button.gameObject());
  EXPECT_FLOAT_EQ(button.transform().localScale().x, Button::kPressedScale);
  // The press changes the button's scale, but the click waits for the release.
  EXPECT_EQ(clicks, 0);
  input().QueuePointerUp({300, 500});  // still on the button
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(wired, 1);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
  EXPECT_EQ(events().pressedObject(), nullptr);
  // Further frames without input must not repeat the click.
  Frames(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button.clickActions.front().ToString(), "Shop.Buy");
}

TEST_F(EventSystemTest, ReleasingElsewhereDoesNotClickButReleasesThePress) {
  auto& probe = button.gameObject().AddComponent<PointerProbe>();
  // All three inputs are queued before a frame runs, so they must be handled in order. Pixel (30,
  // 30) is outside the button, which spans 195..345 by 430..530.
  input().QueuePointerDown({270, 480});
  input().QueuePointerMove({30, 30});
  input().QueuePointerUp({30, 30});
  Frames(3);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(probe.seen, (Seen{"down", "up"}));
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
}

TEST_F(EventSystemTest, ANonInteractableButtonTakesThePressAndDoesNothing) {
  // Centred on the pixel that is tapped, so it would record the press if the disabled button let
  // it through.
  GameObject& behind = WorldBox("Pond", {0, 0});  // under the button's centre
  button.setInteractable(false);
  EXPECT_TRUE(buttonImage.disabledLook());
  EXPECT_EQ(button.InspectInteractable(), false);
  Tap({270, 480});
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);  // no pressed look either
  EXPECT_TRUE(behind.GetComponent<PointerProbe>()->seen.empty());

  button.setInteractable(true);
  EXPECT_FALSE(buttonImage.disabledLook());
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);

  // A fading group that forbids interaction disables the buttons below it.
  auto& group = canvas.gameObject().AddComponent<eng::CanvasGroup>();
  // The button's own setting is still true here; the group on the canvas above it is enough to
  // disable it.
  group.setInteractable(false);
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(buttonImage.disabledLook());
}

TEST_F(EventSystemTest, APressOnALabelReachesTheButtonAboveIt) {
  eng::Text& label = MakeRect(button.gameObject(), "Label", {0, 0}, {200, 80})
                         .gameObject()
                         .AddComponent<eng::Text>();
  label.setText("Buy");
  // The hit test returns the label, the topmost element, and the press is then passed up to the
  // button that can handle it.
  EXPECT_EQ(events().UiHitAt({270, 480}), &label.gameObject());
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, APressOnEmptyInterfaceFallsThroughToTheWorld) {
  GameObject& box = WorldBox("Box", {1, 1});
  GameObject& coin = world().CreateObject("Coin");
  coin.transform().setLocalPosition({-2, -2});
  coin.transform().setLocalScale({2, 2, 1});
  coin.AddComponent<eng::CircleCollider2D>().radius = 0.5f;  // radius 1 once scaled
  auto& coinProbe = coin.AddComponent<PointerProbe>();

  // The tap lands at about pixel (404, 538), outside the button, so no interface element is in the
  // way.
  Tap(WorldToPixels({1.4f, 0.6f}));
  EXPECT_EQ(box.GetComponent<PointerProbe>()->seen, (Seen{"down", "up", "click"}));
  const eng::Vec3 where = box.GetComponent<PointerProbe>()->last.worldPosition;
  EXPECT_NEAR(where.x, 1.4f, 1e-4f);
  EXPECT_NEAR(where.y, 0.6f, 1e-4f);

  // This point is 0.9 units from the coin's centre, inside its scaled radius of 1.
  Tap(WorldToPixels({-2.9f, -2}));
  EXPECT_EQ(coinProbe.seen, (Seen{"down", "up", "click"}));
  EXPECT_EQ(events().WorldHitAt(WorldToPixels({-2, -2})), &coin);
  // Here the distance is about 1.27, so the tap misses the circle although it lies within the
  // circle's bounding square.
  EXPECT_EQ(events().WorldHitAt(WorldToPixels({-2.9f, -2.9f})), nullptr);

  // A user-interface image over the box keeps the press from it.
  MakeImage(canvas.gameObject(), "Panel", {192, 192}, {200, 200});  // around world (1, 1)
  // An offset of 192 on the canvas is 96 pixels, or one world unit. The panel therefore covers
  // pixels 316..416 by 526..626, and the tap at (366, 576) falls on it.
  Tap(WorldToPixels({1, 1}));
  // The three calls are those from the first tap on the box; the panel let no new one through.
  EXPECT_EQ(box.GetComponent<PointerProbe>()->seen.size(), 3u);
}

TEST_F(EventSystemTest, AFingerThatSlidesOverTheWorldDoesNotTapWhatItStartedOn) {
  GameObject& box = WorldBox("Box", {0, 2});
  auto& probe = *box.GetComponent<PointerProbe>();
  const Vec2 start = WorldToPixels({0, 2});
  // A small wobble is still a tap.
  input().QueuePointerDown(start);
  Frames(1);
  // Moves about 3.6 pixels, little enough to count as a tap.
  input().QueuePointerMove(start + Vec2{3, 2});
  Frames(1);
  input().QueuePointerUp(start + Vec2{3, 2});
  Frames(1);
  EXPECT_EQ(probe.seen, (Seen{"down", "up", "click"}));
  // A slide far enough to scroll the world ends with a release and no click, even though it
  // ends over the same object.
  probe.seen.clear();
  input().QueuePointerDown(start);
  Frames(1);
  input().QueuePointerMove(start + Vec2{0, 60});
  Frames(1);
  // The release is 10 pixels from the start, about 0.1 units, so the box is still under it. The
  // earlier slide of 60 pixels is what cancels the click.
  input().QueuePointerUp(start + Vec2{0, 10});
  Frames(1);
  EXPECT_EQ(probe.seen, (Seen{"down", "up"}));
}

TEST_F(EventSystemTest, PointerOverUiKnowsWhatBlocksHits) {
  WorldBox("Box", {0, 3});
  input().QueuePointerMove({270, 480});
  Frames(1);
  EXPECT_TRUE(events().IsPointerOverUI());
  buttonImage.raycastTarget = false;
  // The answer changes without a frame in between, so it must reflect the current settings and not
  // a result stored by the last frame.
  EXPECT_FALSE(events().IsPointerOverUI());
  buttonImage.raycastTarget = true;
  auto& group = button.gameObject().AddComponent<eng::CanvasGroup>();
  group.blocksRaycasts = false;
  EXPECT_FALSE(events().IsPointerOverUI());
  group.blocksRaycasts = true;

  // A press that began on the button stays "over the interface" while dragged off it.
  input().QueuePointerDown({270, 480});
  input().QueuePointerMove(WorldToPixels({0, 3}));
  Frames(2);
  // The two answers differ during a drag: one follows the pointer's present position, the other
  // remembers where the press began.
  EXPECT_FALSE(events().IsPointerOverUI());
  EXPECT_TRUE(events().pressStartedOverUI());
  input().QueuePointerUp(WorldToPixels({0, 3}));
  // A new press that begins on the world replaces the remembered start.
  input().QueuePointerDown(WorldToPixels({0, 3}));
  Frames(2);
  EXPECT_FALSE(events().pressStartedOverUI());
}

TEST_F(EventSystemTest, AFailingHandlerIsLoggedAndOthersStillRun) {
  auto& failing = button.gameObject().AddComponent<PointerProbe>();
  failing.throws = true;
  auto& other = button.gameObject().AddComponent<PointerProbe>();
  Tap({270, 480});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other.seen, (Seen{"down", "up", "click"}));
  // The failing probe throws once each for down, up and click, which makes three errors. The later
  // check shows that idle frames add none.
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 3);
  Frames(2);
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 3);
}

TEST_F(EventSystemTest, AClickActionWhoseOwnerIsGoneIsSkipped) {
  GameObject& shop = world().CreateObject("Shop");
  int bought = 0;
  button.AddClickAction(shop, "Shop.Buy", [&] { ++bought; });
  // Registered between the other two, so its exception would keep "Sound" from running if it ended
  // the whole click.
  button.AddClickAction(button, "Broken", [] { throw std::runtime_error("no stock"); });
  button.AddClickAction(button, "Sound", [&] { ++bought; });
  world().Destroy(shop);
  Frames(1);
  Tap({270, 480});
  EXPECT_EQ(bought, 1);  // only "Sound": the shop is gone, the failing call ends alone
  EXPECT_EQ(clicks, 1);
  // The one error comes from "Broken"; the action of the destroyed shop is skipped without being
  // logged as an error.
  EXPECT_EQ(log().Count(eng::LogLevel::Error), 1);
}

}  // namespace
