// Every control the player taps in the world can be brought clear of the bars by scrolling the
// camera inside its bounds, and the pond camera opens where the player left it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/input/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/pond_shop.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/support/kept_save_fixture.hpp"
#include "tests/support/late_game_save.hpp"

namespace {

namespace keys = game::keys;

// How much of a control must be on the screen for the player to see and reach it.
constexpr float kShownShare = 0.8f;

// The first `bought` ponds open with their stands along, the rest still to buy: a closed pond
// shows its price, and the next one's buy popup is open as after a tap on it.
void WritePondsSave(eng::SettingsStore& store, int bought) {
  store.SetInt(keys::kGameStarted, 1);
  store.SetInt(keys::kTutorialStep, 100);
  store.SetInt(keys::kRestaurantOpen, 1);
  store.SetString(keys::kCoins, "5000");
  store.SetInt(keys::kOpenPondCount, bought);
  for (int id = 1; id <= bought; ++id) {
    const std::string stand = std::string(keys::kStandPanelName) + std::to_string(id);
    store.SetInt(keys::PondOpen(id), 1);
    store.SetInt(keys::StandCounter(id), 20);
    store.SetInt(keys::StandKey(stand, keys::kStandLevelSuffix), 1);
  }
  store.Save();
}

class ControlsClearOfBarsTest : public testing_support::KeptSaveTest {
 protected:
  void Open(const char* scene) {
    game::RegisterGameScenes(OpenWorld());
    world().LoadScene(scene);
    Frames(3);
  }
  game::ScreenScroll& scroll() {
    const auto all = world().FindObjectsOfType<game::ScreenScroll>();
    EXPECT_EQ(all.size(), 1u);
    return *all.front();
  }
  void PlaceCamera(float y) {
    eng::Transform& view = scroll().camera->transform();
    eng::Vec3 at = view.position();
    at.y = y;
    view.setPosition(at);
    Frames(1);  // the panels that follow the world take their places
    for (eng::Canvas* canvas : world().FindObjectsOfType<eng::Canvas>()) canvas->LayoutNow();
  }

  // The screen rectangle an object's drawn pictures cover, itself and all below it.
  static void Cover(const eng::GameObject& object, eng::Rect& into, bool& any) {
    if (!object.activeInHierarchy()) return;
    const auto* rect = object.GetComponent<eng::RectTransform>();
    const auto* graphic = object.GetComponent<eng::Graphic>();
    if (rect && graphic && graphic->enabled()) {
      const eng::Rect r = rect->ScreenRect();
      if (!any) {
        into = r;
      } else {
        const float x0 = std::min(into.x, r.x), y0 = std::min(into.y, r.y);
        const float x1 = std::max(into.x + into.width, r.x + r.width);
        const float y1 = std::max(into.y + into.height, r.y + r.height);
        into = {x0, y0, x1 - x0, y1 - y0};
      }
      any = true;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) Cover(object.child(i), into, any);
  }
  std::vector<eng::Rect> BarRects(const std::vector<std::string>& names) {
    std::vector<eng::Rect> bars;
    for (const std::string& name : names) {
      eng::GameObject* bar = world().Find(name);
      EXPECT_NE(bar, nullptr) << name;
      if (!bar) continue;
      eng::Rect r;
      bool any = false;
      Cover(*bar, r, any);
      if (any) bars.push_back(r);
    }
    return bars;
  }

  struct Control {
    std::string name;
    std::function<eng::Rect()> screenRect;
  };
  // The world's tappable things (colliders) and the buttons that scroll with it: every button
  // that is not part of a bar.
  std::vector<Control> Controls(const std::vector<std::string>& barNames) {
    std::vector<Control> found;
    const eng::Camera* camera = scroll().camera.get();
    for (eng::Collider2D* collider : world().FindObjectsOfType<eng::Collider2D>()) {
      if (!collider->enabled()) continue;
      found.push_back(
          {collider->gameObject().name(), [collider, camera] {
             const eng::Rect w = collider->WorldBounds();
             const eng::Vec3 a = camera->WorldToScreenPoint({w.x, w.y, 0});
             const eng::Vec3 b = camera->WorldToScreenPoint({w.x + w.width, w.y + w.height, 0});
             return eng::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
           }});
    }
    for (eng::Button* button : world().FindObjectsOfType<eng::Button>()) {
      const eng::GameObject& object = button->gameObject();
      bool inBar = false;
      for (const eng::GameObject* o = &object; o && !inBar; o = o->parent()) {
        inBar = std::find(barNames.begin(), barNames.end(), o->name()) != barNames.end();
      }
      const auto* rect = object.GetComponent<eng::RectTransform>();
      // A popup's dimmed cover lies over the bars on purpose: it is no control of the world.
      const eng::Screen& screen = world().Service<eng::Screen>();
      const eng::Rect r = rect->ScreenRect();
      const bool cover = r.width >= float(screen.width()) && r.height >= float(screen.height());
      if (inBar || cover) continue;
      found.push_back({object.name(), [rect] { return rect->ScreenRect(); }});
    }
    return found;
  }

  // The controls that no camera height inside the bounds brings clear of the bars, each with
  // its best showing.
  std::vector<std::string> Hidden(const std::vector<std::string>& barNames) {
    game::ScreenScroll& s = scroll();
    std::vector<float> heights;
    for (float y = s.minY; y < s.maxY; y += 0.2f) heights.push_back(y);
    heights.push_back(s.maxY);
    const eng::Screen& screen = world().Service<eng::Screen>();
    const eng::Rect shown{0, 0, float(screen.width()), float(screen.height())};
    std::vector<Control> controls = Controls(barNames);
    EXPECT_FALSE(controls.empty());
    std::vector<bool> clear(controls.size(), false);
    for (const float y : heights) {
      PlaceCamera(y);
      const std::vector<eng::Rect> bars = BarRects(barNames);
      for (std::size_t i = 0; i < controls.size(); ++i) {
        const eng::Rect r = controls[i].screenRect();
        // On the screen: its centre and most of it (a coin's tap area, a little wider than
        // the coin, may reach past the screen's edge where the coin itself does not).
        const float x0 = std::max(r.x, shown.x), y0 = std::max(r.y, shown.y);
        const float x1 = std::min(r.x + r.width, shown.width);
        const float y1 = std::min(r.y + r.height, shown.height);
        const bool onScreen = shown.Contains(r.center()) && x1 - x0 >= kShownShare * r.width &&
                              y1 - y0 >= kShownShare * r.height;
        const bool covered = std::any_of(bars.begin(), bars.end(),
                                         [&](const eng::Rect& b) { return b.Overlaps(r); });
        if (onScreen && !covered) clear[i] = true;
      }
    }
    std::vector<std::string> hidden;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (!clear[i]) hidden.push_back(controls[i].name);
    }
    return hidden;
  }
};

const std::vector<std::string> kPondBars{"TopBar", "PanelStatusTasks", "PanelButtonSubMenu",
                                         "RestaurantButton"};
const std::vector<std::string> kRestaurantBars{"TopBand",    "TopBar",     "BottomBar",
                                               "PondButton", "ButtonMenu", "ButtonView"};

TEST_F(ControlsClearOfBarsTest, EveryPondControlComesClearOfTheBarsEarlyAndLate) {
  for (const int bought : {1, 2, 3, 5, 6}) {
    SCOPED_TRACE(std::to_string(bought) + " ponds bought");
    store().DeleteAll();
    if (bought == 6) {
      lk_test::WriteLateGameSave(store());
      // A tip at every spot of the shop.
      std::string tips = R"({"tips":[)";
      for (int spot = 0; spot < game::ShopSpotCount(); ++spot) {
        const eng::Vec3 at = game::ShopSpotPosition(spot);
        tips += (spot ? "," : "") + std::string(R"({"x":)") + std::to_string(at.x) + R"(,"y":)" +
                std::to_string(at.y) + R"(,"z":0.0,"tipAmount":"90"})";
      }
      store().SetString(keys::kShopTips, tips + "]}");
    } else {
      WritePondsSave(store(), bought);
    }
    Open(game::kPondScene);
    if (bought < 6) {
      game::MetagameEventManager::SendOpenStartInventoryPopup(bought + 1);
      Frames(2);
    }
    const std::vector<std::string> hidden = Hidden(kPondBars);
    EXPECT_EQ(hidden, std::vector<std::string>{});
    QuitWorld();
  }
}

TEST_F(ControlsClearOfBarsTest, EveryRestaurantControlComesClearOfTheBars) {
  lk_test::WriteLateGameSave(store());
  // A tip beside each of the four tables, where visitors leave them.
  store().SetString(
      keys::kRestaurantTips,
      R"({"tips":[{"x":-2.7,"y":12.1,"z":0.0,"tipAmount":"90"},{"x":0.5,"y":12.1,"z":0.0,)"
      R"("tipAmount":"90"},{"x":-2.7,"y":9.3,"z":0.0,"tipAmount":"90"},{"x":0.5,"y":9.3,)"
      R"("z":0.0,"tipAmount":"90"}]})");
  Open(game::kRestaurantScene);
  EXPECT_EQ(Hidden(kRestaurantBars), std::vector<std::string>{});
}

}  // namespace

namespace {

class CameraPlaceTest : public ControlsClearOfBarsTest {
 protected:
  float CameraY() { return scroll().camera->transform().position().y; }
  // Whether the object's centre lies on the screen, between the bars.
  bool InView(const std::string& name) {
    eng::GameObject* object = world().Find(name);
    EXPECT_NE(object, nullptr) << name;
    if (!object) return false;
    const eng::Vec2 c = scroll().camera->WorldToScreenPoint(object->transform().position()).xy();
    const eng::Screen& screen = world().Service<eng::Screen>();
    // Between the bottom bar (220) and the top bar with the task panel below it (about 400),
    // of the 1920 units of the canvas.
    return c.y > screen.height() * 220.0f / 1920 && c.y < screen.height() * (1 - 400.0f / 1920);
  }
};

TEST_F(CameraPlaceTest, APondCameraOpensAtTheNewestPondThenWhereThePlayerLeftIt) {
  WritePondsSave(store(), 4);
  Open(game::kPondScene);
  EXPECT_TRUE(InView("FishingAreaI_4")) << "the newest pond, with the camera at " << CameraY();
  // Its stand panel, too, clear of the bars.
  for (eng::Canvas* canvas : world().FindObjectsOfType<eng::Canvas>()) canvas->LayoutNow();
  eng::GameObject* stand = world().FindWithTag("Inventory_4");
  ASSERT_NE(stand, nullptr);
  eng::Rect panel;
  bool any = false;
  Cover(*stand, panel, any);
  ASSERT_TRUE(any);
  for (const eng::Rect& bar : BarRects(kPondBars)) EXPECT_FALSE(bar.Overlaps(panel));
  EXPECT_GE(panel.y, 0);
  const float newest = CameraY();

  // Left somewhere else: a scene switch and back, then a closed and reopened game, open there.
  const float left = newest + 3.3f;
  PlaceCamera(left);
  world().LoadScene(game::kRestaurantScene);
  Frames(2);
  world().LoadScene(game::kPondScene);
  Frames(2);
  EXPECT_FLOAT_EQ(CameraY(), left);
  PlaceCamera(left - 1);
  QuitWorld();
  Open(game::kPondScene);
  EXPECT_FLOAT_EQ(CameraY(), left - 1);
}

TEST_F(CameraPlaceTest, ANewGameOpensOnTheFirstPond) {
  Open(game::kPondScene);
  EXPECT_TRUE(InView("FishingAreaI_1"));
  EXPECT_TRUE(InView("FishingAreaI_2"));
}

}  // namespace
