#include "game/scenes/restaurant_scene.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/text.hpp"
#include "game/merge/merge_content.hpp"
#include "game/ponds/pond_income_while_away.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/presentation/view_switch_button.hpp"
#include "game/restaurant/restaurant_background_manager.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/restaurant/restaurant_manager.hpp"
#include "game/scenes/merge_board_builder.hpp"
#include "game/scenes/offline_panel.hpp"
#include "game/scenes/restaurant_menu.hpp"
#include "game/scenes/restaurant_room.hpp"
#include "game/scenes/restaurant_room_layout.hpp"
#include "game/scenes/restaurant_tutorial.hpp"
#include "game/scenes/scene_common.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/scenes/scene_switch.hpp"
#include "game/scenes/top_bar.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {
namespace {

using ui::Anchor;

constexpr float kOrthographicSize = 9.6f;
// The bottom bar's menu in the middle and view switch on the right, centred in the bar's height.
struct BottomBarLayout {
  ui::Box menu{Anchor::Bottom, {0, 35}, {300, 150}};
  float menuFont = 48;
  float lockedFont = 44;
  ui::Box view{Anchor::BottomRight, {-24, 35}, {300, 150}};
  float viewFont = 44;
};
constexpr BottomBarLayout kBottomBar;
constexpr ui::Box kTopBand{Anchor::TopStretch, {0, 0}, {0, 170}};
// The storeroom's planks (scripts/gen_restaurant_art.py), behind everything.
constexpr eng::Color kStoreroomPlanks = eng::Color::Hex(0xD59D79);

// The plank floor under the merge board, from the room down past the view's lowest point.
void BuildStoreroom(eng::World& world) {
  eng::GameObject& floor = world.CreateObject("Storeroom");
  const eng::Rect& area = room::kStoreroom;
  floor.transform().setPosition({area.center().x, area.center().y, 0});
  auto& picture = floor.AddComponent<eng::SpriteRenderer>();
  picture.setSprite("restaurant_storeroom");
  picture.setSize({area.width, area.height});
  picture.setSortingOrder(room::kStoreroomOrder);
}

// The bottom bar: the pond scene on the left, the menu in the middle, the view switch on the
// right. The menu stays locked under a cover while the restaurant has no level.
struct BottomBar {
  eng::Button& pond;
  eng::Button& menu;
  eng::Button& view;
};

BottomBar BuildBottomBar(eng::GameObject& canvas, ScreenScroll& scroll, RestaurantRoom& room) {
  const BottomBarLayout& at = kBottomBar;
  eng::Image& bar =
      ui::Panel(canvas, "BottomBar", ui::kBottomBar, palette::kInk.WithAlpha(0.55f), 0);
  bar.outlineWidth = 0;

  eng::Button& pond = BuildSceneSwitchButton(canvas, kPondScene, "Pond", Anchor::BottomLeft);
  // Arriving at the ponds opens no list that an earlier visit asked for.
  eng::Ref<RestaurantBackgroundManager> levels(room.levels);
  pond.AddClickAction(room.levels, "RestaurantBackgroundManager.OpenMenu",
                      [levels] { levels->OpenMenu(0); });

  eng::Button& menu = ui::MakeButton(canvas, "ButtonMenu", "Menu", at.menu, palette::kWater);
  ui::ButtonLabel(menu).fontSize = at.menuFont;
  eng::Image& stop = ui::Panel(menu.gameObject(), "ButtonMenuStop", ui::kFill,
                               eng::Color::Hex(0x85929E), ui::kCornerRadius);
  stop.raycastTarget = true;  // swallows the tap while the menu is locked
  ui::NumberLabel(stop.gameObject(), "Text", "Menu: lv.1", ui::kFill, at.lockedFont);
  room.manager.buttonMenuStop = stop.gameObject();

  eng::Button& view = ui::MakeButton(canvas, "ButtonView", "Restaurant", at.view, palette::kWood);
  eng::Text& viewLabel = ui::ButtonLabel(view);
  viewLabel.fontSize = at.viewFont;
  auto& switcher = view.gameObject().AddComponent<ViewSwitchButton>();
  switcher.screenScroll = scroll;
  switcher.label = viewLabel;
  switcher.upText = "Restaurant";
  switcher.downText = "Board";
  eng::Ref<ViewSwitchButton> switcherRef(switcher);
  view.AddClickAction(switcher, "ViewSwitchButton.SwitchView",
                      [switcherRef] { switcherRef->SwitchView(); });

  // Last, so the popup covers the bar.
  BuildRestaurantMenu(canvas, menu, scroll, room.profit);
  return {pond, menu, view};
}

void BuildRestaurantScene(eng::World& world) {
  BuildGameSystems(world);
  // Dragged between the board (the rest) and the room above it.
  const CameraBounds bounds{0, 0, room::kCameraRestY, room::kCameraTopY};
  ScreenScroll& scroll =
      BuildScrollingCamera(world, 0, room::kCameraRestY, kOrthographicSize, bounds);
  scroll.camera->backgroundColor = kStoreroomPlanks;
  BuildStoreroom(world);

  eng::Canvas& worldCanvas = ui::MakeCanvas(world, "WorldViews", 0);
  // Clipped to the screen, so the half of the scene out of view costs nothing to draw.
  worldCanvas.gameObject().AddComponent<eng::RectMask>();
  eng::GameObject& layer = BuildWorldLayer(worldCanvas.gameObject(), {0, room::kCameraRestY});
  eng::Canvas& canvas = ui::MakeCanvas(world, "Canvas", 1);
  // The room scrolls under the top bar: a band as dark as the bars hides it there.
  eng::Image& band = ui::Panel(canvas.gameObject(), "TopBand", kTopBand, palette::kInk, 0);
  band.outlineWidth = 0;
  BuildTopBar(BuildSafeArea(canvas.gameObject()));

  RestaurantRoom room = BuildRestaurantRoom(world, layer, scroll);
  BuildMergeBoard(world, canvas.gameObject(), layer, room.levels);
  const BottomBar bar = BuildBottomBar(canvas.gameObject(), scroll, room);
  BuildOfflineEarningsPanel(world);
  // Counts the time played here for the ponds, which pay it when the player goes back.
  world.CreateObject("PondIncomeWhileAway").AddComponent<PondIncomeWhileAway>().pondScene = false;
  BuildRestaurantTutorial(world, {scroll, bar.pond, bar.menu, bar.view});
}

}  // namespace

void RegisterRestaurantScene(eng::World& world) {
  // The merge and restaurant content is checked at start, before any scene is built.
  LoadMergeContent(world);
  LoadRestaurantContent(world);
  world.RegisterScene(kRestaurantScene, BuildRestaurantScene);
}

}  // namespace game
