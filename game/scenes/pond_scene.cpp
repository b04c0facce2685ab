#include "game/scenes/pond_scene.hpp"

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_ui.hpp"
#include "game/merge/timer_box_duplicate.hpp"
#include "game/ponds/fishing_areal_controller.hpp"
#include "game/ponds/fishing_areal_manager.hpp"
#include "game/ponds/game_manager_pond.hpp"
#include "game/ponds/inventory_sorter.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/ponds/pond_income_while_away.hpp"
#include "game/presentation/camera_place.hpp"
#include "game/presentation/floating_text.hpp"
#include "game/presentation/follow_object.hpp"
#include "game/presentation/safe_area.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/scenes/bursts.hpp"
#include "game/scenes/merge_board_builder.hpp"
#include "game/scenes/offline_panel.hpp"
#include "game/scenes/palette.hpp"
#include "game/scenes/pond_lists.hpp"
#include "game/scenes/pond_shop.hpp"
#include "game/scenes/pond_tutorial.hpp"
#include "game/scenes/restaurant_opening.hpp"
#include "game/scenes/scene_common.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/scenes/scene_switch.hpp"
#include "game/scenes/stand_panel.hpp"
#include "game/scenes/task_panel.hpp"
#include "game/scenes/top_bar.hpp"
#include "game/scenes/ui_kit.hpp"
#include "game/tasks/task_content.hpp"

namespace game {
namespace {

using ui::Anchor;

// The world is portrait and taller than the screen: two columns of ponds, each
// pond a little lower than the one before, so that ponds 1 and 2 and their
// panels show at the start.
constexpr float kColumnX = 2.25f;
constexpr float kRowStep = 4.2f;  // world units between two ponds
// The first screen: pond 1 and its panel, the shop beside pond 1 below the task panel, pond 2.
constexpr float kCameraY = -2.45f;
constexpr eng::Vec2 kPondTapSize{4.2f, 2.9f};     // world units
constexpr int kFishermen = 4;                     // one figure per pond level 0 .. 3
constexpr eng::Vec3 kFloatingTextAt{0, 0.6f, 0};  // where a pond's floating text rises from
// How far below the last pond the camera may go: its stand panel hangs under it.
constexpr float kLastPanelClear = 1.5f;

// A pond's pictures and labels, canvas units: its name on top, the price pill and the buy
// marker while it is closed, the fisherman of its level once open.
struct PondViewLayout {
  ui::Box view{Anchor::Center, {0, 0}, {520, 360}};  // kept over the pond
  ui::Box pricePill{Anchor::Bottom, {0, 14}, {500, 80}};
  float pillRadius = 42;
  ui::Box priceCoin{Anchor::Left, {8, 0}, {68, 68}};
  ui::Box price{Anchor::Left, {80, 0}, {410, 76}};
  float priceFont = 40;
  ui::Box buyMarker{Anchor::TopRight, {-10, -10}, {120, 120}};
  ui::Box fisherman{Anchor::Right, {-6, 40}, {150, 200}};
  ui::Box name{Anchor::TopLeft, {16, -6}, {260, 64}};
  float nameFont = 48;
};
constexpr PondViewLayout kPondView;

// The landscape behind everything (scripts/pond_land_art.py, which keeps the same numbers): tiles
// the width of the screen, one under the other from the lake at the top to the wood at the
// bottom, each a little taller than its step so that neighbours overlap.
struct LandLayout {
  int tiles = 9;
  float top = 8.2f;  // the lake's top, above the camera's highest view
  float step = 4.2f;
  eng::Vec2 size{9.0f, 4.32f};
  int order = -2000;  // under the shop's back
};
constexpr LandLayout kLand;

// The bottom bar's list buttons.
constexpr ui::Box kRenovateButton{Anchor::Center, {-340, 0}, {300, 150}};
constexpr ui::Box kFishButton{Anchor::Center, {0, 0}, {300, 150}};
constexpr float kBarButtonFont = 48;
constexpr ui::Box kBoxWaitingMarker{Anchor::TopRight, {-20, 30}, {72, 72}};  // inside the screen

eng::Vec3 PondPosition(int id) {
  const float x = (id % 2 == 1) ? -kColumnX : kColumnX;
  return {x, -kRowStep * static_cast<float>(id - 1), 0};
}

// The camera height that shows pond `id` with its stand panel clear of the bottom bar: the first
// screen for pond 1, for a later one the pond a little above the middle.
float PondViewY(int id) {
  return id == 1 ? kCameraY : PondPosition(id).y - kLastPanelClear;
}

// The pond's pictures and labels on the screen, kept over the pond object.
void BuildPondView(eng::GameObject& layer, eng::GameObject& pond, FishingArealController& area) {
  const PondViewLayout& at = kPondView;
  const int id = area.fishingAreaInfo->id();
  eng::GameObject& view = ui::Node(layer, pond.name() + "_View", at.view);
  view.AddComponent<FollowObject>().target = &pond;

  eng::GameObject& closed = ui::Node(view, "CloseArea", ui::kFill);
  ui::Picture(closed, "Art", "pond_closed", ui::kFill);
  eng::Image& pill =
      ui::Panel(closed, "Price", at.pricePill, palette::kInk.WithAlpha(0.75f), at.pillRadius);
  pill.outlineWidth = 0;
  pill.raycastTarget = false;
  ui::Picture(pill.gameObject(), "Coin", "coin_icon", at.priceCoin);
  eng::Text& price =
      ui::NumberLabel(pill.gameObject(), "PriceAreaText", "", at.price, at.priceFont);
  price.alignment = eng::TextAlign::Left;
  area.priceAreaText = &price;
  eng::Image& marker = ui::Picture(closed, "ButtonUpgradeArea", "buy_marker", at.buyMarker);
  area.buttonUpgradeArea = &marker.gameObject();
  area.closeArea = &closed;

  eng::GameObject& open = ui::Node(view, "OpenArea", ui::kFill);
  ui::Picture(open, "Art", "pond_open", ui::kFill);
  for (int level = 0; level < kFishermen; ++level) {
    eng::Image& man = ui::Picture(open, "FisherMan_" + std::to_string(level),
                                  "fisherman_" + std::to_string(level), at.fisherman);
    man.gameObject().SetActive(false);
    area.fisherMan.push_back(&man.gameObject());
  }
  area.openArea = &open;

  eng::Text& name =
      ui::NumberLabel(view, "NameAreaText", "Pond " + std::to_string(id), at.name, at.nameFont);
  name.alignment = eng::TextAlign::Left;
  area.nameAreaText = &name;
}

eng::GameObject& BuildPond(eng::World& world, int id, const PondContent& content,
                           eng::GameObject& viewLayer, eng::GameObject& standRoot,
                           eng::GameObject& textLayer, InventorySorter& sorter) {
  eng::GameObject& pond = world.CreateObject(keys::PondOpen(id));
  pond.transform().setLocalPosition(PondPosition(id));
  FishingArealController& area = pond.AddComponent<FishingArealController>();
  area.fishingAreaInfo = content.fishingAreaInfo[static_cast<std::size_t>(id)];
  area.canvas = &standRoot;
  area.inventoryController = std::string(kStandPanelTemplate);
  area.inventorySorter = &sorter;
  eng::BoxCollider2D& tap = pond.AddComponent<eng::BoxCollider2D>();
  tap.size = {kPondTapSize.x, kPondTapSize.y};
  area.boxCollider = &tap;

  eng::GameObject& anchor = pond.CreateChild("FloatingText");
  anchor.transform().setLocalPosition(kFloatingTextAt);
  FloatingText& floating = anchor.AddComponent<FloatingText>();
  floating.canvas = &textLayer;
  floating.textTemplate = "Prefabs/FloatingText";
  floating.startColor = palette::kGold;
  area.floatingText = &floating;

  area.playRenovFx =
      &pond.CreateChild("RenovFx").AddComponent<eng::ParticleSystem>(bursts::PondStars());

  BuildPondView(viewLayer, pond, area);
  return pond;
}

void BuildLand(eng::World& world) {
  eng::GameObject& land = world.CreateObject("PondLand");
  for (int n = 0; n < kLand.tiles; ++n) {
    eng::GameObject& tile = land.CreateChild("PondLand_" + std::to_string(n));
    const float centreY = kLand.top - kLand.step * (static_cast<float>(n) + 0.5f);
    tile.transform().setPosition({0, centreY, 0});
    auto& picture = tile.AddComponent<eng::SpriteRenderer>();
    picture.setSprite("pond_land_" + std::to_string(n));
    picture.setSize(kLand.size);
    picture.setSortingOrder(kLand.order);
  }
}

eng::Button& BarButton(eng::GameObject& bar, const std::string& name, const std::string& label,
                       const ui::Box& box, eng::Color fill) {
  eng::Button& button = ui::MakeButton(bar, name, label, box, fill);
  ui::ButtonLabel(button).fontSize = kBarButtonFont;
  return button;
}

// The restaurant button says when boxes wait on the board. The box counter is made before the
// kept countdown, so that the boxes it adds for time away are in the stock the countdown reads.
void BuildBoxWaitingMarker(eng::World& world, eng::Button& toRestaurant) {
  eng::Image& marker =
      ui::Picture(toRestaurant.gameObject(), "BoxReady", "buy_marker", kBoxWaitingMarker);
  marker.raycastTarget = false;
  marker.gameObject().SetActive(false);
  auto& boxCounter = world.CreateObject("TimerBoxDuplicate").AddComponent<TimerBoxDuplicate>();
  boxCounter.buttonUpgrade = marker.gameObject();
  KeepBoxCountdown(world);
}

void BuildPondScene(eng::World& world) {
  const PondContent& content = PondContentOf(world);
  RegisterStandPanelTemplate(world);
  RegisterFloatingTextTemplate(world);
  BuildGameSystems(world);
  // Dragged from the first two ponds (the start) down past the last one, until its stand panel
  // (below the pond) is clear of the bottom bar, and one smooth move above the start, so that the
  // camera can rise when it is asked to.
  const float cameraX = PondPosition(1).x + kColumnX;
  const CameraBounds bounds{cameraX, cameraX, PondPosition(kPondCount).y - kLastPanelClear,
                            kCameraY + ScreenScroll::kMoveStep};
  ScreenScroll& scroll = BuildScrollingCamera(world, cameraX, kCameraY, 8, bounds);
  scroll.camera->backgroundColor = palette::kGrass;
  CameraPlace& place = scroll.gameObject().AddComponent<CameraPlace>();
  place.screenScroll = scroll;
  for (int id = 1; id <= kPondCount; ++id) place.pondViewY.push_back(PondViewY(id));
  BuildLand(world);

  eng::Canvas& worldCanvas = ui::MakeCanvas(world, "PondViews", 0);
  eng::Canvas& canvas = ui::MakeCanvas(world, "Canvas", 1);
  eng::GameObject& standRoot = ui::Node(canvas.gameObject(), "Inventories", ui::kFill);
  InventorySorter& sorter = standRoot.AddComponent<InventorySorter>();
  sorter.canvas = &standRoot;

  // A pond's or a tip's floating text rises over the stand panels but under the bars and the
  // popups, so it never covers what a popup shows. A claimed reward flies to the top bar's
  // counter over everything, on a canvas of its own.
  eng::GameObject& pondTexts = ui::Node(canvas.gameObject(), "PondTexts", ui::kFill);
  eng::Canvas& textCanvas = ui::MakeCanvas(world, "FloatingTexts", 3);
  std::vector<eng::Ref<eng::GameObject>> ponds;
  std::vector<eng::Ref<FishingArealController>> areas;
  for (int id = 1; id <= kPondCount; ++id) {
    eng::GameObject& pond =
        BuildPond(world, id, content, worldCanvas.gameObject(), standRoot, pondTexts, sorter);
    ponds.push_back(&pond);
    areas.push_back(pond.GetComponent<FishingArealController>());
  }

  // After the ponds: a bought pond has written its key before the shop hears of the purchase.
  BuildPondShop(world, content, pondTexts);

  eng::GameObject& systems = world.CreateObject("PondManager");
  systems.AddComponent<FishingArealManager>().fishingArealController = areas;

  // The task panel sits under the top bar, inside the safe area like it; it is filled once the
  // top bar is there. The ponds are built before it, so that a purchase has written the pond's
  // key by the time the tasks hear of it.
  eng::GameObject& tasksArea = ui::Node(canvas.gameObject(), "TasksArea", ui::kFill);
  tasksArea.AddComponent<SafeArea>();
  eng::GameObject& tasks = tasksArea.CreateChild("PanelStatusTasks");
  BuildTaskBanner(canvas.gameObject());
  eng::Image& bar = ui::Panel(canvas.gameObject(), "PanelButtonSubMenu", ui::kBottomBar,
                              palette::kInk.WithAlpha(0.55f), 0);
  bar.outlineWidth = 0;
  eng::Button& renovate =
      BarButton(bar.gameObject(), "ButtonRenovation", "Renovate", kRenovateButton, palette::kWood);
  eng::Button& fish =
      BarButton(bar.gameObject(), "ButtonFish", "Fish", kFishButton, palette::kWater);
  eng::Button& toRestaurant =
      BuildSceneSwitchButton(canvas.gameObject(), kRestaurantScene, "Restaurant");
  BuildOpeningStrip(canvas.gameObject(), toRestaurant, LoadRestaurantContent(world).restaurantInfo);
  BuildBoxWaitingMarker(world, toRestaurant);
  BuildOfflineEarningsPanel(world);

  BankUI& bank = BuildTopBar(BuildSafeArea(canvas.gameObject()));
  BuildTaskPanel(tasks, {textCanvas.gameObject(), bank.crystalsText->rectTransform(),
                         bank.scalingCrystalsText.get()});
  // The ponds' income for the time played in the other scene, paid on the way back.
  auto& away = systems.AddComponent<PondIncomeWhileAway>();
  away.pondScene = true;
  away.floatingLayer = &textCanvas.gameObject();
  away.coinsCounter = &bank.coinsText->rectTransform();
  const eng::Ref<PondIncomeWhileAway> awayRef(away);
  toRestaurant.AddClickAction(away, "PondIncomeWhileAway.LeavePonds",
                              [awayRef] { awayRef->LeavePonds(); });
  const PondLists lists =
      BuildPondLists(canvas.gameObject(), ponds, renovate.gameObject(), fish.gameObject());

  GameManagerPond& manager = systems.AddComponent<GameManagerPond>();
  manager.panelStatusTasks = &tasks;
  manager.panelButtonSubMenu = &bar.gameObject();
  manager.pondPopupRenovation = &lists.renovationHolder;
  manager.pondPopup = &lists.renovationPopup;
  manager.buttonRenovation = &renovate;
  manager.buttonMenu = &fish;

  BuildPondTutorial(world, {scroll, renovate, fish});
}

}  // namespace

void RegisterPondScene(eng::World& world) {
  // The pond and task content is checked at start, before any scene is built (unless given
  // already).
  PondContentOf(world);
  TaskContentOf(world);
  world.RegisterScene(kPondScene, BuildPondScene);
}

}  // namespace game
