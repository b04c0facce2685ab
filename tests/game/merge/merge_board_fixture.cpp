/*
 * Builds a playable merge board in code and drives it frame by frame for the tests. Build opens a
 * world, wires a controller to twenty board slots and one track slot per item type, adds the box
 * and its timer on request, and then runs one frame. The pointers it keeps belong to that world
 * and are replaced by the next Build. StoreItem prepares saved items beforehand, while the pointer
 * helpers queue input and run a frame so that it takes effect.
 */
#include "tests/game/merge/merge_board_fixture.hpp"

#include "engine/data/time_text.hpp"
#include "engine/input/box_collider_2d.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/merge/box_merge_controller.hpp"
#include "game/merge/box_open_activator.hpp"
#include "game/merge/game_controller.hpp"
#include "game/merge/merge_content.hpp"
#include "game/merge/slot.hpp"
#include "game/merge/timer_box.hpp"
#include "game/presentation/bounce_animation.hpp"
#include "game/restaurant/restaurant_background_manager.hpp"
#include "game/scenes/merge_templates.hpp"
#include "game/scenes/scene_common.hpp"

namespace merge_test {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 4;

// Numbers run left to right and then down. Slot 7 is column 2 of row 1, which gives x = -4 + 4 = 0
// and y = 1 - 2 = -1. The spacing of 2 equals the collider size, so neighbouring slots touch
// without overlapping.
eng::Vec3 BoardPoint(int n) {
  return {-4.f + 2.f * static_cast<float>(n % kColumns),
          1.f - 2.f * static_cast<float>(n / kColumns), 0};
}
// Four to a row, going upwards from y = 5. Track 5 is column 1 of row 1, at (-1, 7). The lowest
// track edge is at 4 and the board's top edge at 2, so the two areas stay apart.
eng::Vec3 TrackPoint(int i) {
  return {-3.f + 2.f * static_cast<float>(i % 4), 5.f + 2.f * static_cast<float>(i / 4), 0};
}

}  // namespace

// After this the controller, slots and box parts handed out earlier must not be used until Build
// sets them again. The store is left alone.
void MergeBoardTest::Close() {
  QuitWorld();
}

// Acts like leaving and reopening the game: the world is new, but what was saved is loaded again.
void MergeBoardTest::Restart(bool withBox) {
  Close();
  Build(withBox);
}

void MergeBoardTest::Build(bool withBox) {
  eng::World& w = OpenWorld(7);
  game::RegisterMergeTemplates(w);
  const game::MergeContent& content = game::LoadMergeContent(w);
  // Both lists are filled again below. Without clearing them, slot(0) would still point into the
  // previous world.
  slots_.clear();
  tracks_.clear();
  {
    // Everything is created and wired inside this scope, which ends before the first frame, so
    // components have their references set by the time they are stepped.
    eng::World::BuildScope scope(w);
    game::BuildMainCamera(w, 0, 0, 8);
    eng::GameObject& board = w.CreateObject("Board");
    eng::GameObject& point = board.CreateChild("BoxPoint");
    // The point where new items appear lies below the lowest slot row, away from every slot
    // centre, so an item in flight can be told from one that has landed.
    point.transform().setLocalPosition({0, -7, 0});
    auto& controller = board.AddComponent<game::GameController>();
    controller.gameResourcesList = content.families;
    for (int n = 0; n < kColumns * kRows; ++n) {
      eng::GameObject& object = board.CreateChild("Slot_" + std::to_string(n));
      object.transform().setLocalPosition(BoardPoint(n));
      object.AddComponent<eng::BoxCollider2D>().size = {2, 2};
      auto& slot = object.AddComponent<game::Slot>();
      slot.transformPoin = point;
      controller.slots.emplace_back(slot);
      slots_.push_back(&slot);
    }
    for (int i = 0; i < game::kItemTypeCount; ++i) {
      eng::GameObject& object = board.CreateChild("Track_" + std::to_string(i));
      object.transform().setLocalPosition(TrackPoint(i));
      object.AddComponent<eng::BoxCollider2D>().size = {2, 2};
      auto& slot = object.AddComponent<game::Slot>();
      // Track i serves family i, and track() looks a slot up by the type's number, so this order
      // must match the enum.
      slot.ServeOnTrack(content.families[static_cast<std::size_t>(i)], i);
      slot.levelScrollText = object.CreateChild("Level").AddComponent<eng::Text>();
      slot.spriteItem = object.CreateChild("Picture").AddComponent<eng::Image>();
      slot.tileBase = object.CreateChild("TileBase");
      slot.tileEmpty = object.CreateChild("TileEmpty");
      slot.tileFull = object.CreateChild("TileFull");
      controller.slotsScroll.emplace_back(slot);
      tracks_.push_back(&slot);
    }
    eng::GameObject& bounce = board.CreateChild("Bounce");
    auto& bounceAnimation = bounce.AddComponent<game::BounceAnimation>();
    bounceAnimation.objectToBounce = bounce;
    controller.bounceAnimation = bounceAnimation;
    controller_ = &controller;

    // The timer and box pointers are set only in this branch, so tests that read them need
    // Build(true).
    if (withBox) {
      eng::GameObject& ui = w.CreateObject("BoxUi");
      auto& restaurant = ui.AddComponent<game::RestaurantBackgroundManager>();
      restaurant.maxLevelRestaurant = content.maxLevelRestaurant;
      eng::GameObject& timerObject = ui.CreateChild("TimerBox");
      auto& timer = timerObject.AddComponent<game::TimerBox>();
      timer.timerBG = timerObject.CreateChild("TimerBG");
      timer.timerText = timer.timerBG->CreateChild("Clock").AddComponent<eng::Text>();
      timer.caunterBoxText = timer.timerBG->CreateChild("Stock").AddComponent<eng::Text>();
      timer.maxBG = timerObject.CreateChild("MaxBG");
      timer.particleSystemBox = timerObject.AddComponent<eng::ParticleSystem>();
      eng::GameObject& closed = ui.CreateChild("Box");
      eng::GameObject& open = ui.CreateChild("BoxOpen");
      eng::GameObject& inactive = ui.CreateChild("BoxInactive");
      timer.box = closed;
      timer.boxInactive = inactive;
      auto& boxController = closed.AddComponent<game::BoxMergeController>();
      boxController.gameController = controller;
      boxController.box = closed;
      boxController.boxOpen = open;
      boxController.boxInactive = inactive;
      boxController.timerBox = timer;
      boxController.particleSystem = closed.AddComponent<eng::ParticleSystem>();
      boxController.backgroundManager = restaurant;
      auto& activator = open.AddComponent<game::BoxOpenActivator>();
      activator.particleSystem = open.AddComponent<eng::ParticleSystem>();
      activator.backgroundManager = restaurant;
      activator.timerBox = timer;
      auto& openBounce = open.AddComponent<game::BounceAnimation>();
      openBounce.objectToBounce = open;
      activator.bounceAnimation = openBounce;
      // The open box starts hidden. It is switched off before the first frame, after its activator
      // has been wired.
      open.SetActive(false);
      timerBox_ = &timer;
      boxController_ = &boxController;
      boxOpen_ = &open;
      boxInactive_ = &inactive;
      boxClosed_ = &closed;
    }
  }
  // This frame counts as game time: a timer that starts at 180 s already reads 180 - 1/60 when
  // Build returns.
  Frames(1);
}

game::Slot& MergeBoardTest::slot(int n) const {
  // at() throws on a number outside the board. A negative n turns into a huge index and is caught
  // as well.
  return *slots_.at(static_cast<std::size_t>(n));
}

game::Slot& MergeBoardTest::track(game::ItemType type) const {
  return *tracks_.at(static_cast<std::size_t>(type));
}

// Call before Build, which loads the saved slots. The level goes under itemId, and the family
// number under both itemIndex and itemType: Fire at level 1 in slot 4 is stored as 1, 2 and 2.
void MergeBoardTest::StoreItem(int n, game::ItemType type, int level) {
  const std::string prefix = "Slot_" + std::to_string(n) + "_";
  store().SetInt(prefix + "itemId", level);
  store().SetInt(prefix + "itemIndex", static_cast<int>(type));
  store().SetInt(prefix + "itemType", static_cast<int>(type));
}

std::string MergeBoardTest::Holds(int n) const {
  // An empty slot describes itself as "Empty". The blank fallback is for a slot that gives no
  // text, so a comparison fails instead of throwing.
  return slot(n).InspectText().value_or("");
}

void MergeBoardTest::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) {
    // The wall clock moves before the step and by the same amount, so code that reads local time
    // during the frame agrees with the frame's own time.
    clock().AdvanceSeconds(dt);
    world().Step(dt);
  }
}

void MergeBoardTest::Seconds(double seconds, float dt) {
  // The small margin absorbs rounding in the summed time. Without it, 180 s in half-second frames
  // could take 361 frames instead of 360.
  const double end = world().time() + seconds - 1e-9;
  while (world().time() < end) Frames(1, dt);
}

eng::Vec2 MergeBoardTest::ScreenPoint(eng::Vec3 worldPoint) {
  return eng::Camera::Main(world())->WorldToScreenPoint(worldPoint).xy();
}

void MergeBoardTest::PressAt(eng::Vec3 p) {
  world().Service<eng::Input>().QueuePointerDown(ScreenPoint(p));
  Frames(1);
}
void MergeBoardTest::MoveTo(eng::Vec3 p) {
  world().Service<eng::Input>().QueuePointerMove(ScreenPoint(p));
  Frames(1);
}
void MergeBoardTest::ReleaseAt(eng::Vec3 p) {
  world().Service<eng::Input>().QueuePointerUp(ScreenPoint(p));
  Frames(1);
}

// Takes six frames: one press, four moves a quarter of the way each, and one release. The last
// move already reaches the target, so the release happens where the pointer is.
void MergeBoardTest::Drag(const game::Slot& from, const game::Slot& to) {
  const eng::Vec3 a = from.transform().position();
  const eng::Vec3 b = to.transform().position();
  PressAt(a);
  for (int i = 1; i <= 4; ++i) MoveTo(eng::Lerp(a, b, static_cast<float>(i) / 4));
  ReleaseAt(b);
}

void MergeBoardTest::DragToNowhere(const game::Slot& from) {
  const eng::Vec3 a = from.transform().position();
  // The lowest slots end at y = -6, so -7.5 is clear of the board.
  const eng::Vec3 away{4.4f, -7.5f, 0};  // on screen, off every slot
  PressAt(a);
  MoveTo(away);
  ReleaseAt(away);
}

}  // namespace merge_test
