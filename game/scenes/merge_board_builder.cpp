/*
 * Assembles the restaurant scene's merge board: it makes the world and canvas objects, adds their
 * components and links them to one another. BuildMergeBoard runs the steps in a fixed order
 * because later ones use what earlier ones made: templates and content, the board, the box
 * pictures, the slots and the track, then the countdown, the box's tap and opening, and last the
 * star and the level bar. The GameController gathers the slots and the track's slots and is what
 * the caller gets back. The TimerBox may be older than the scene, so each build points its view at
 * the new objects. Sizes and places come from the two constexpr layouts at the top.
 */
#include "game/scenes/merge_board_builder.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/input/box_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/horizontal_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/merge/box_animation.hpp"
#include "game/merge/box_merge_controller.hpp"
#include "game/merge/box_open_activator.hpp"
#include "game/merge/game_controller.hpp"
#include "game/merge/merge_content.hpp"
#include "game/merge/scroll_rect_controller.hpp"
#include "game/merge/slider_level_merge.hpp"
#include "game/merge/slot.hpp"
#include "game/merge/star_particle.hpp"
#include "game/merge/timer_box.hpp"
#include "game/merge/timer_box_duplicate.hpp"
#include "game/presentation/bounce_animation.hpp"
#include "game/presentation/scroll_hint.hpp"
#include "game/restaurant/restaurant_background_manager.hpp"
#include "game/scenes/bursts.hpp"
#include "game/scenes/merge_templates.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {
namespace {

using ui::Anchor;

using ui::Box;

// The board in the world: slots two units apart around the board's centre, the box below.
struct BoardLayout {
  // Also the size of a slot's collider, so neighbouring colliders meet without a gap, while the
  // 1.9 wide art leaves 0.1 between two pictures.
  float slotPitch = 2;
  eng::Vec2 slotArt{1.9f, 1.9f};
  // Added once to the whole width and once to the whole height, so half of it lands on either
  // side: 4 columns give 4 x 2 + 0.4 = 8.4 units, 0.2 past the outer cells on the left and on the
  // right.
  float backMargin = 0.4f;  // the board's back reaches this far past the outer slots
  eng::Vec3 centre{0, -0.8f, 0};
  eng::Vec3 box{0, -6.2f, 0};
  float boxScale = 0.4f;  // the box breathes up to 0.45
  // Both the picture and the closed box's collider are given this size before scaling; at boxScale
  // the picture is 4 x 0.4 = 1.6 world units wide.
  float boxArt = 4;       // world units of the box picture at scale 1
  int timerBurst = 14;    // sparks when the countdown adds a box
  int openBurst = 24;     // sparks when the box opens
  int openedBurst = 10;   // sparks of the open box
};
constexpr BoardLayout kBoard;

// The interface over the board, canvas units: the track on top, the level bar under it, the
// countdown beside the box.
struct BoardInterfaceLayout {
  Box countdown{ui::Anchor::Bottom, {270, 290}, {300, 130}};
  // The clock's line and the stock's share the panel's height without touching.
  Box clock{ui::Anchor::Top, {0, -6}, {280, 66}};
  float clockFont = 56;
  // Together with the clock this uses up the panel: 6 + 66 for the clock and 54 + 4 for the stock
  // make the 130 of the countdown's height. Making either line taller makes them overlap.
  Box stock{ui::Anchor::Bottom, {0, 4}, {280, 54}};
  Box full{ui::Anchor::Center, {0, 0}, {280, 80}};
  Box boxReady{ui::Anchor::TopRight, {30, 30}, {72, 72}};
  Box track{ui::Anchor::Top, {0, -190}, {1040, 260}};
  // The track's row: the full height, growing rightwards from the left edge.
  eng::Vec2 trackRowAnchorMin{0, 0};
  eng::Vec2 trackRowAnchorMax{0, 1};
  eng::Vec2 trackRowPivot{0, 0.5f};
  // The 10 above and the 10 below, with a slot's height of 240, add up to the track's 260; change
  // one of the three and the others must follow.
  eng::RectOffset trackPadding{16, 16, 10, 10};
  float trackSpacing = 24;
  Box trackSlot{ui::Anchor::Left, {0, 0}, {220, 240}};
  Box trackPicture{ui::Anchor::Top, {0, -14}, {160, 160}};
  Box trackLevel{ui::Anchor::Bottom, {0, 8}, {200, 56}};
  Box trackMoreLeft{ui::Anchor::Left, {0, 0}, {60, 120}};
  Box trackMoreRight{ui::Anchor::Right, {0, 0}, {60, 120}};
  Box levelBar{ui::Anchor::Top, {0, -480}, {860, 100}};
  // Takes its width from levelBar, which must stay declared above it because members are
  // initialised in the order of declaration. BuildLevelBar spreads the icons over that same width,
  // so they line up with the bar.
  Box levelBarFill{ui::Anchor::Center, {0, 0}, {levelBar.size.x, 36}};
  eng::Vec2 levelIcon{96, 96};
  Box starDim{ui::Anchor::Center, {0, 0}, {520, 520}};
  Box star{ui::Anchor::Center, {0, 0}, {160, 160}};
};
constexpr BoardInterfaceLayout kInterface;

eng::SpriteRenderer& AddSprite(eng::GameObject& object, const std::string& sprite, eng::Vec2 size,
                               int order) {
  auto& renderer = object.AddComponent<eng::SpriteRenderer>();
  renderer.setSprite(sprite);
  renderer.setSize(size);
  renderer.setSortingOrder(order);
  return renderer;
}

// Adds a new particle system on each call, so one object can carry several bursts. The caller
// keeps the returned reference to tell them apart.
eng::ParticleSystem& AddBurst(eng::GameObject& object, int count, eng::Color color) {
  return object.AddComponent<eng::ParticleSystem>(bursts::BoxSparks(count, color, kBoard.boxScale));
}

// What BuildBox made, passed on to the steps that wire it. These are plain pointers into the world
// that own nothing; the struct lives no longer than the BuildMergeBoard call.
struct BoxParts {
  eng::GameObject* closed;
  eng::GameObject* open;
  eng::GameObject* empty;
  // The box's bursts: an object of their own that stays shown, since each burst plays in the
  // step that hides the box it would otherwise belong to.
  eng::GameObject* effects;
  // Sits on the open box; both the GameController and the BoxOpenActivator are given this same
  // animation.
  BounceAnimation* bounce;
};

// Lays three pictures of the box on one spot at one scale, so that swapping which one is shown
// looks like one box changing state. Just the closed one gets a collider, so it is the one that
// can be tapped.
BoxParts BuildBox(eng::World& world) {
  auto makeBox = [&](const std::string& name, const std::string& sprite) -> eng::GameObject& {
    eng::GameObject& box = world.CreateObject(name);
    box.transform().setPosition(kBoard.box);
    box.transform().setLocalScale({kBoard.boxScale, kBoard.boxScale, 1});
    // Order 10 - 2 = 8: over the slots at 0 and under the items at 10, so an item flying out of
    // the box passes in front of it.
    AddSprite(box, sprite, {kBoard.boxArt, kBoard.boxArt}, kItemOrder - 2);
    return box;
  };
  eng::GameObject& closed = makeBox("Box", "merge_box_closed");
  closed.AddComponent<eng::BoxCollider2D>().size = {kBoard.boxArt, kBoard.boxArt};
  closed.AddComponent<BoxAnimation>();
  eng::GameObject& open = makeBox("BoxOpen", "merge_box_open");
  auto& bounce = open.AddComponent<BounceAnimation>();
  bounce.objectToBounce = open;
  eng::GameObject& empty = makeBox("BoxInactive", "merge_box_empty");
  eng::GameObject& effects = world.CreateObject("BoxFx");
  // The same place and scale as the box pictures, so the bursts come out of the box whichever
  // picture is shown.
  effects.transform().setPosition(kBoard.box);
  effects.transform().setLocalScale({kBoard.boxScale, kBoard.boxScale, 1});
  return {&closed, &open, &empty, &effects, &bounce};
}

// The board's view of the kept countdown: its clock, stock, full sign and box pictures.
TimerBox& BuildCountdown(eng::World& world, eng::GameObject& canvas, const BoxParts& box) {
  eng::GameObject& node = ui::Node(canvas, "Countdown", kInterface.countdown);
  // This may be a countdown made for an earlier scene, whose view fields still refer to that
  // scene's objects. Each view field set below therefore has to be set on every build, not just
  // when the countdown is new.
  TimerBox& timer = KeepBoxCountdown(world);
  timer.countdownView = node;
  eng::Image& clockBack = ui::Panel(node, "TimerBG", ui::kFill, palette::kInk.WithAlpha(0.6f));
  clockBack.raycastTarget = false;
  timer.timerBG = clockBack.gameObject();
  timer.timerText = ui::NumberLabel(clockBack.gameObject(), "Clock", "03:00", kInterface.clock,
                                    kInterface.clockFont);
  timer.caunterBoxText =
      ui::NumberLabel(clockBack.gameObject(), "Stock", "2/3", kInterface.stock, ui::kBodyText);
  eng::Image& fullBack = ui::Panel(node, "MaxBG", ui::kFill, palette::kGold);
  fullBack.raycastTarget = false;
  ui::Label(fullBack.gameObject(), "Full", "FULL 3/3", kInterface.full, ui::kTitleText).bold = true;
  // The full sign covers the whole node and is made after the clock's panel, so it would lie over
  // the clock if it started shown.
  fullBack.gameObject().SetActive(false);
  timer.maxBG = fullBack.gameObject();
  timer.box = *box.closed;
  timer.boxInactive = *box.empty;
  // Placed on the effects object and not on a box picture, as are the two bursts that WireBox
  // adds.
  timer.particleSystemBox = AddBurst(*box.effects, kBoard.timerBurst, palette::kGold);
  return timer;
}

}  // namespace

// Looks for a living countdown first and makes one if there is none. Callers may therefore ask for
// it at any time and in any scene, and must not destroy what they get.
TimerBox& KeepBoxCountdown(eng::World& world) {
  // Without this check each visit to the scene would add a further counter beside the kept one.
  if (TimerBox* kept = TimerBox::Instance()) return *kept;
  eng::GameObject& holder = world.CreateObject("TimerBox");
  world.DontDestroyOnLoad(holder);
  return holder.AddComponent<TimerBox>();
}

namespace {

// Builds a sideways scrolling row with one slot per item family. The returned slots stand in the
// order of content.families, so the slot at index i serves family i; the caller stores them in the
// controller, which holds the same family list.
std::vector<eng::Ref<Slot>> BuildTrack(eng::GameObject& canvas, const MergeContent& content) {
  eng::GameObject& track = ui::Node(canvas, "UpgradeTrack", kInterface.track);
  // The back takes touches itself, so a drag that begins in a gap between two tiles still lands on
  // the track.
  ui::Panel(track, "Back", ui::kFill, palette::kWood.WithAlpha(0.85f)).raycastTarget = true;
  track.AddComponent<eng::RectMask>();
  auto& scroll = track.AddComponent<eng::ScrollRect>();
  eng::GameObject& contentNode = track.CreateChild("Content");
  eng::RectTransform& contentRect = eng::EnsureRectTransform(contentNode);
  contentRect.SetAnchors(kInterface.trackRowAnchorMin, kInterface.trackRowAnchorMax);
  contentRect.setPivot(kInterface.trackRowPivot);
  // The row is anchored to the track's bottom and top, so a zero size delta makes it exactly as
  // high as the track. Its width is left to the layout group below.
  contentRect.setSizeDelta({});
  contentRect.setAnchoredPosition({});
  auto& row = contentNode.AddComponent<eng::HorizontalLayoutGroup>();
  row.padding = kInterface.trackPadding;
  row.spacing = kInterface.trackSpacing;
  row.childAlignment = eng::ChildAlignment::MiddleLeft;
  // The row takes its width from its tiles, which is what gives the scroll its range. Four
  // families need 32 + 4 x 220 + 3 x 24 = 984 units and fit into the track's 1040; five need 32 +
  // 1100 + 96 = 1228 and have to scroll.
  row.fitWidth = true;
  scroll.content = contentRect;
  track.AddComponent<ScrollRectController>().scrollRect = scroll;

  std::vector<eng::Ref<Slot>> slots;
  for (std::size_t i = 0; i < content.families.size(); ++i) {
    const GameResourcesRef& family = content.families[i];
    eng::GameObject& node =
        ui::Node(contentNode, "Track_" + family->ToString(), kInterface.trackSlot);
    // An invisible face that the touch finds whichever frame shows.
    eng::Image& face = node.AddComponent<eng::Image>();
    face.setColor(eng::Color::Clear());
    face.raycastTarget = true;
    auto& slot = node.AddComponent<Slot>();
    slot.ServeOnTrack(family, static_cast<int>(i));
    // Children draw in the order they are made: the three tile frames first, then the item's
    // picture and the level over them. Keep new parts in that order.
    slot.tileBase = ui::Picture(node, "TileBase", "merge_track_tile_base", ui::kFill).gameObject();
    slot.tileEmpty =
        ui::Picture(node, "TileEmpty", "merge_track_tile_refused", ui::kFill).gameObject();
    slot.tileFull = ui::Picture(node, "TileFull", "merge_track_tile_taken", ui::kFill).gameObject();
    // Shows the family's first item to begin with, so a family must hold at least one item.
    slot.spriteItem = ui::Picture(node, "Picture", family->items.front(), kInterface.trackPicture);
    slot.levelScrollText =
        ui::NumberLabel(node, "Level", "lv.0", kInterface.trackLevel, ui::kBodyText);
    slots.emplace_back(slot);
  }
  // Over the tiles: the track says which way more of it lies.
  auto& hint = track.AddComponent<ScrollHint>();
  hint.scrollRect = scroll;
  eng::Image& left =
      ui::Picture(track, "MoreLeft", "merge_track_more_left", kInterface.trackMoreLeft);
  left.raycastTarget = false;
  // The row starts at its left end with nothing further that way, so this arrow starts hidden
  // while the right one stays shown.
  left.gameObject().SetActive(false);
  hint.moreLeft = left.gameObject();
  eng::Image& right =
      ui::Picture(track, "MoreRight", "merge_track_more_right", kInterface.trackMoreRight);
  right.raycastTarget = false;
  hint.moreRight = right.gameObject();
  return slots;
}

// Puts maxLevelRestaurant + 1 icons on the bar, level 0 at its left end and the top level at its
// right end. The top level must be at least 1, since the spacing divides by it. With a top level
// of 4 the 860 wide bar has a point every 215 units.
SliderLevelMerge& BuildLevelBar(eng::GameObject& canvas, const MergeContent& content,
                                StarParticle& star, RestaurantBackgroundManager& restaurant) {
  const float width = kInterface.levelBar.size.x;
  eng::GameObject& node = ui::Node(canvas, "LevelBar", kInterface.levelBar);
  eng::Slider& bar = ui::ProgressBar(node, "Bar", kInterface.levelBarFill, palette::kGrass);
  auto& level = node.AddComponent<SliderLevelMerge>();
  level.slider = bar;
  level.spritesActv = "merge_level_on";
  level.spritesNotActv = "merge_level_off";
  level.spritesOne = "merge_level_first";
  for (int i = 0; i <= content.maxLevelRestaurant; ++i) {
    // One icon on each level's point of the bar.
    const float x = width * static_cast<float>(i) / static_cast<float>(content.maxLevelRestaurant);
    // The icon is placed by its left edge, so half its width is taken off to centre it on the
    // point: the point at 215 gives 215 - 48 = 167. Level 0 hangs 48 units out to the left of the
    // bar.
    eng::Image& icon = ui::Picture(node, "Level_" + std::to_string(i),
                                   i == 0 ? "merge_level_first" : "merge_level_off", Anchor::Left,
                                   {x - kInterface.levelIcon.x / 2, 0}, kInterface.levelIcon);
    icon.raycastTarget = false;
    // Added in level order, so an icon's index in the list is its level.
    level.images.emplace_back(icon);
  }
  level.starParticle = star;
  // The star's node fills the canvas, so its rectangle serves as the canvas area.
  level.canvasRectTransform = eng::EnsureRectTransform(star.gameObject());
  level.backgroundManager = restaurant;
  return level;
}

StarParticle& BuildStar(eng::GameObject& canvas) {
  // This node stays active as the holder of the effect; the dimmed back and the star start hidden
  // one by one. The particles' node is made between them, so sparks fly over the dimming and
  // behind the star.
  eng::GameObject& node = ui::Node(canvas, "StarFx", ui::kFill);
  auto& star = node.AddComponent<StarParticle>();
  eng::Image& dim = ui::Picture(node, "BlackBack", "merge_dim", kInterface.starDim);
  dim.raycastTarget = false;
  dim.gameObject().SetActive(false);
  star.blackBack = dim;
  star.particlesContainer = ui::Node(node, "Particles", ui::kFill);
  eng::Image& picture = ui::Picture(node, "Star", "merge_star", kInterface.star);
  picture.raycastTarget = false;
  picture.gameObject().SetActive(false);
  star.star = picture.gameObject();
  // A template name, not an object. It has to be registered before the effect first makes a spark,
  // which RegisterMergeTemplates does at the start of BuildMergeBoard.
  star.particlePrefab = kSparkTemplate;
  return star;
}

// The board object with its back and its controller.
GameController& BuildBoard(eng::World& world, const MergeContent& content) {
  eng::GameObject& board = world.CreateObject("MergeBoard");
  board.transform().setPosition(kBoard.centre);
  const float pitch = kBoard.slotPitch;
  // One order below the slots, so the back stays behind them.
  AddSprite(board.CreateChild("Back"), "merge_board_back",
            {pitch * static_cast<float>(content.boardColumns) + kBoard.backMargin,
             pitch * static_cast<float>(content.boardRows) + kBoard.backMargin},
            kSlotOrder - 1);
  auto& controller = board.AddComponent<GameController>();
  controller.gameResourcesList = content.families;
  return controller;
}

// The point items fly out from, and the slots, row by row from the top left, centred on the
// board.
void BuildSlots(eng::World& world, const MergeContent& content, GameController& controller) {
  eng::GameObject& spawn = world.CreateObject("BoxPoint");
  spawn.transform().setPosition(kBoard.box);
  const float pitch = kBoard.slotPitch;
  // Centres the grid on the board for odd and even counts alike. With 4 columns the left is -2 x 3
  // / 2 = -3 and the columns stand at -3, -1, 1 and 3; with 5 rows the top is 4.
  const float left = -pitch * static_cast<float>(content.boardColumns - 1) / 2;
  const float top = pitch * static_cast<float>(content.boardRows - 1) / 2;
  for (int n = 0; n < content.slotCount(); ++n) {
    // Named after its index, as its stored keys are.
    eng::GameObject& object = controller.gameObject().CreateChild(keys::SlotName(n));
    // The remainder gives the column and the whole division the row, counted downwards. On a board
    // of 4 columns and 5 rows slot 6 is column 2, row 1, at x = -3 + 4 = 1 and y = 4 - 2 = 2.
    object.transform().setLocalPosition(
        {left + pitch * static_cast<float>(n % content.boardColumns),
         top - pitch * static_cast<float>(n / content.boardColumns), 0});
    AddSprite(object, "merge_slot", kBoard.slotArt, kSlotOrder);
    // As large as the cell and not as the art, so an item let go between two pictures still hits a
    // slot.
    object.AddComponent<eng::BoxCollider2D>().size = {pitch, pitch};
    auto& slot = object.AddComponent<Slot>();
    slot.transformPoin = spawn;
    // Appended in index order, so the position in the list agrees with the number in the slot's
    // name. Changing the order of the loop would break that match.
    controller.slots.emplace_back(slot);
  }
}

// The marker on the countdown that says a box is waiting.
eng::GameObject& BoxReadyMarker(TimerBox& timer) {
  // Hangs on the countdown's node, so BuildCountdown must have set countdownView before this is
  // called.
  eng::Image& marker =
      ui::Picture(*timer.countdownView, "BoxReady", "buy_marker", kInterface.boxReady);
  marker.raycastTarget = false;
  marker.gameObject().SetActive(false);
  return marker.gameObject();
}

// The box's tap (the closed box) and its opening (the open box), with their bursts.
BoxMergeController& WireBox(const BoxParts& box, GameController& controller, TimerBox& timer,
                            RestaurantBackgroundManager& restaurant) {
  // The tap handler sits on the closed box because that is the object with the collider. It is
  // given all three pictures and the timer.
  auto& opener = box.closed->AddComponent<BoxMergeController>();
  opener.gameController = controller;
  opener.box = *box.closed;
  opener.boxOpen = *box.open;
  opener.boxInactive = *box.empty;
  opener.timerBox = timer;
  opener.particleSystem = AddBurst(*box.effects, kBoard.openBurst, palette::kWhite);
  opener.backgroundManager = restaurant;

  auto& activator = box.open->AddComponent<BoxOpenActivator>();
  activator.particleSystem = AddBurst(*box.effects, kBoard.openedBurst, palette::kGold);
  activator.backgroundManager = restaurant;
  activator.timerBox = timer;
  activator.bounceAnimation = *box.bounce;
  // Hidden once its components are in place; the opener holds it as boxOpen.
  box.open->SetActive(false);
  return opener;
}

}  // namespace

GameController& BuildMergeBoard(eng::World& world, eng::GameObject& canvas, eng::GameObject& layer,
                                RestaurantBackgroundManager& restaurant) {
  // Comes first, since the item, its carried copy and the spark are later made by template name.
  RegisterMergeTemplates(world);
  const MergeContent& content = LoadMergeContent(world);
  GameController& controller = BuildBoard(world, content);
  const BoxParts box = BuildBox(world);
  BuildSlots(world, content, controller);
  controller.slotsScroll = BuildTrack(layer, content);
  controller.bounceAnimation = *box.bounce;

  // Made before the board's countdown, so that the boxes it adds for time away are in the stock
  // the countdown reads when it starts.
  auto& boxCounter = world.CreateObject("TimerBoxDuplicate").AddComponent<TimerBoxDuplicate>();
  TimerBox& timer = BuildCountdown(world, layer, box);
  // The marker is a child of the countdown's node, so the counter made above gets it here, after
  // the countdown's view exists.
  boxCounter.buttonUpgrade = BoxReadyMarker(timer);
  // A kept countdown can have been running since long before these labels were made, so it is
  // asked to show its present state on them.
  timer.RefreshView();
  BoxMergeController& opener = WireBox(box, controller, timer, restaurant);

  StarParticle& star = BuildStar(canvas);
  SliderLevelMerge& level = BuildLevelBar(layer, content, star, restaurant);
  // The links run both ways: the bar and the opener were given the restaurant when they were
  // built, and the restaurant can learn of them now that they exist.
  restaurant.sliderLevelMerge = level;
  restaurant.boxMergeController = opener;
  // The effects draw over the track and the bar.
  star.gameObject().SetAsLastSibling();
  return controller;
}

}  // namespace game
