// Every label of both scenes keeps inside its box at its longest value: amounts at "999.9zz",
// the content's texts as they are. Drawn with the window's own fonts (offscreen), so that the
// glyphs measured are the ones a player sees.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/scaling_text.hpp"
#include "game/presentation/floating_text.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/pond_shop.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/support/kept_save_fixture.hpp"
#include "tests/support/late_game_save.hpp"

namespace {

// The widest amount the formatter writes.
constexpr const char* kLongestAmount = "999.9zz";
// Half a pixel of rounding either way.
constexpr float kSlack = 1.0f;

bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack &&
         inner.y + inner.height <= outer.y + outer.height + kSlack;
}

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
         a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
}

std::string PathOf(const eng::GameObject& object) {
  std::string path = object.name();
  for (const eng::GameObject* o = object.parent(); o; o = o->parent())
    path = o->name() + "/" + path;
  return path;
}

class LabelsFitTest : public testing_support::KeptSaveTest {
 protected:
  LabelsFitTest() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    eng::sdl::SdlBackend::Options options;
    options.hidden = true;
    options.vsync = false;
    options.forceSoftware = true;
    options.audio = false;
    backend_ = std::make_unique<eng::sdl::SdlBackend>(options);
  }

  void Open(const char* scene) {
    game::RegisterGameScenes(OpenWorld());
    backend_->Attach(world());
    world().LoadScene(scene);
    Frames(3);
  }
  void Tap(const std::string& name) {
    eng::GameObject* target = world().Find(name);
    ASSERT_NE(target, nullptr) << name;
    for (eng::Canvas* canvas : world().FindObjectsOfType<eng::Canvas>()) canvas->LayoutNow();
    const eng::Vec2 at = eng::EnsureRectTransform(*target).ScreenRect().center();
    eng::Input& input = world().Service<eng::Input>();
    input.QueuePointerDown(at);
    input.QueuePointerUp(at);
    Frames(40);
  }

  // Every amount shown becomes the widest one.
  void ShowLongestAmounts() {
    for (eng::Text* text : world().FindObjectsOfType<eng::Text>()) {
      text->setText(WithLongestAmounts(text->text()));
    }
    for (eng::TextRenderer* text : world().FindObjectsOfType<eng::TextRenderer>()) {
      text->setText(WithLongestAmounts(text->text()));
    }
    for (eng::Canvas* canvas : world().FindObjectsOfType<eng::Canvas>()) canvas->LayoutNow();
  }

 public:
  // Each short-form amount in `text` ("12.5m", "3.0ab") replaced by the longest one. The suffixes
  // are k, m, b, t, then two letters, so a time such as "1.5s" is not one. (Written out: GCC 12
  // warns falsely inside std::regex under the sanitizers.)
  static std::string WithLongestAmounts(const std::string& text) {
    const auto digit = [&](std::size_t i) {
      return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
    };
    const auto lower = [&](std::size_t i) {
      return i < text.size() && std::islower(static_cast<unsigned char>(text[i]));
    };
    const auto wordGoesOn = [&](std::size_t i) {
      return i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]));
    };
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
      std::size_t j = i;
      while (digit(j)) ++j;
      if (j > i && j < text.size() && text[j] == '.' && digit(j + 1)) {
        const std::size_t suffix = j + 2;
        std::size_t end = 0;
        if (lower(suffix) &&
            std::string_view("kmbt").find(text[suffix]) != std::string_view::npos &&
            !wordGoesOn(suffix + 1)) {
          end = suffix + 1;
        } else if (lower(suffix) && lower(suffix + 1) && !wordGoesOn(suffix + 2)) {
          end = suffix + 2;
        }
        if (end > 0) {
          out += kLongestAmount;
          i = end;
          continue;
        }
      }
      if (j == i) j = i + 1;
      out.append(text, i, j - i);
      i = j;
    }
    return out;
  }

 protected:
  // Where a label's glyphs land on the screen, and the box they must keep in.
  struct Placed {
    const eng::Text* text;
    eng::Rect box;
    eng::Rect ink;
  };
  std::vector<Placed> PlaceLabels() {
    std::vector<Placed> placed;
    for (eng::Text* text : world().FindObjectsOfType<eng::Text>()) {
      if (!text->isActiveAndEnabled() || text->text().empty()) continue;
      const auto* rect = text->gameObject().GetComponent<eng::RectTransform>();
      eng::DrawList list;
      const eng::Affine matrix = text->transform().WorldMatrix();
      text->Paint(eng::UiPaint{list, matrix, rect->rect(), 1.0f, nullptr});
      for (const eng::DrawCommand& c : list.commands()) {
        if (const auto* command = std::get_if<eng::TextCommand>(&c)) {
          placed.push_back({text, command->dest, backend_->TextInk(*command)});
        }
      }
    }
    return placed;
  }

  // What does not fit: a label out of its own box or out of the panel or button it sits on, a
  // label running into a button or another label beside it.
  std::vector<std::string> Faults() {
    std::vector<std::string> faults;
    const std::vector<Placed> labels = PlaceLabels();

    const auto quote = [](const Placed& p) {
      return "\"" + p.text->text() + "\" (" + PathOf(p.text->gameObject()) + ")";
    };
    for (const Placed& p : labels) {
      if (!Inside(p.ink, p.box)) faults.push_back(quote(p) + " spills out of its box");
      const eng::GameObject* parent = p.text->gameObject().parent();
      for (const eng::GameObject* o = parent; o; o = o->parent()) {
        const auto* picture = o->GetComponent<eng::Image>();
        if (!picture || !picture->isActiveAndEnabled()) continue;
        const eng::Rect back = o->GetComponent<eng::RectTransform>()->ScreenRect();
        if (!Inside(p.ink, back)) faults.push_back(quote(p) + " spills out of " + o->name());
        break;  // the nearest one it is drawn on
      }
      if (!parent) continue;
      for (std::size_t i = 0; i < parent->childCount(); ++i) {
        const eng::GameObject& sibling = parent->child(i);
        const auto* button = sibling.GetComponent<eng::Button>();
        if (&sibling == &p.text->gameObject() || !button || !sibling.activeInHierarchy()) continue;
        if (Overlap(p.ink, sibling.GetComponent<eng::RectTransform>()->ScreenRect()))
          faults.push_back(quote(p) + " runs into " + sibling.name());
      }
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        const eng::GameObject* a = labels[i].text->gameObject().parent();
        if (a != labels[j].text->gameObject().parent()) continue;
        if (Overlap(labels[i].ink, labels[j].ink))
          faults.push_back(quote(labels[i]) + " runs into " + quote(labels[j]));
      }
    }
    return faults;
  }

  // Labels drawn in the world (a tip coin's amount, a wish's count): no two print over each other.
  std::vector<std::string> WorldLabelFaults() {
    struct World {
      const eng::TextRenderer* label;
      eng::Rect ink;
    };
    std::vector<World> labels;
    const eng::Camera* camera = eng::Camera::Main(world());
    for (eng::TextRenderer* label : world().FindObjectsOfType<eng::TextRenderer>()) {
      if (!label->isActiveAndEnabled()) continue;
      eng::DrawList list;
      eng::DrawContext context{list, camera, world()};
      label->Draw(context);
      for (const eng::DrawCommand& c : list.commands()) {
        if (const auto* command = std::get_if<eng::TextCommand>(&c))
          labels.push_back({label, backend_->TextInk(*command)});
      }
    }
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        if (Overlap(labels[i].ink, labels[j].ink))
          faults.push_back("\"" + labels[i].label->text() + "\" (" +
                           PathOf(labels[i].label->gameObject()) + ") runs into \"" +
                           labels[j].label->text() + "\" (" +
                           PathOf(labels[j].label->gameObject()) + ")");
      }
    }
    return faults;
  }

  std::unique_ptr<eng::sdl::SdlBackend> backend_;
};

// Late in the game, and midway, where the lists still show their prices on their buttons.
TEST(LongestAmountsTest, OnlyShortFormAmountsAreWidened) {
  EXPECT_EQ(LabelsFitTest::WithLongestAmounts("+12.5m and 3.0ab, 7.1kb"),
            "+999.9zz and 999.9zz, 999.9zz");
  // A time, a plain number and a word that goes on are left as they are.
  EXPECT_EQ(LabelsFitTest::WithLongestAmounts("1.5s 100 2.0kilo lv.3"), "1.5s 100 2.0kilo lv.3");
}

TEST_F(LabelsFitTest, PondSceneLabelsFitAtTheLongestAmounts) {
  for (const bool midway : {false, true}) {
    SCOPED_TRACE(midway ? "midway" : "late");
    store().DeleteAll();
    lk_test::WriteLateGameSave(store());
    if (midway) {
      for (int id = 1; id <= 6; ++id) {
        store().SetInt(game::keys::PondLevel(id), 1);
        store().SetInt(game::keys::FishLevel(id), 1);
      }
    }
    Open(game::kPondScene);
    ShowLongestAmounts();
    EXPECT_EQ(Faults(), std::vector<std::string>{});
    for (const char* list : {"ButtonRenovation", "ButtonFish"}) {
      SCOPED_TRACE(list);
      Tap(list);
      ShowLongestAmounts();
      EXPECT_EQ(Faults(), std::vector<std::string>{});
      const char* popup =
          std::string(list) == "ButtonRenovation" ? "PondRenovationPopup" : "FishRenovationPopup";
      ASSERT_NE(world().Find(popup), nullptr) << popup;
      world().Find(popup)->SetActive(false);
    }
    QuitWorld();
  }
}

TEST_F(LabelsFitTest, RestaurantSceneLabelsFitAtTheLongestAmounts) {
  lk_test::WriteLateGameSave(store());
  Open(game::kRestaurantScene);
  ShowLongestAmounts();
  EXPECT_EQ(Faults(), std::vector<std::string>{});
  Tap("ButtonMenu");
  ShowLongestAmounts();
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

}  // namespace

namespace {

// The longest texts the tasks write into a card's title and into the banner of a finished task.
TEST_F(LabelsFitTest, TaskTitlesAndBannersFitAtTheirLongest) {
  lk_test::WriteLateGameSave(store());
  Open(game::kPondScene);
  const std::vector<std::string> titles{"Renovate Lake 6 to Tier 3",
                                        "Collect Crystals",
                                        "Collect Coins",
                                        "Unlock Lake 6",
                                        "Renovate Lakes",
                                        "Lake Upgrade"};
  eng::GameObject* banner = world().Find("TaskPanelText");
  ASSERT_NE(banner, nullptr);
  banner->transform().parent()->gameObject().SetActive(true);
  for (const std::string& title : titles) {
    SCOPED_TRACE(title);
    int cards = 0;
    for (eng::Text* text : world().FindObjectsOfType<eng::Text>(true)) {
      if (text->gameObject().name() == "Title" || text->gameObject().name() == "TaskPanelText") {
        text->setText(title);
        ++cards;
      }
    }
    EXPECT_GE(cards, 4) << "the cards and the banner";
    ShowLongestAmounts();
    EXPECT_EQ(Faults(), std::vector<std::string>{});
  }
}

}  // namespace

namespace {

// Two tips collected side by side: their rising amounts never print over each other.
TEST_F(LabelsFitTest, TextsRisingFromTheSameSpotDoNotPrintOverEachOther) {
  lk_test::WriteLateGameSave(store());
  Open(game::kPondScene);
  eng::GameObject* anchor = world().Find("FishingAreaI_1/FloatingText");
  ASSERT_NE(anchor, nullptr);
  auto* rising = anchor->GetComponent<game::FloatingText>();
  const eng::Vec3 at = anchor->transform().position();
  for (const float dx : {0.0f, 0.4f, -0.3f}) {
    rising->ShowText("+999.9zz", at + eng::Vec3{dx, 0, 0});
    Frames(2);
  }
  Frames(10);  // all three at the height of their pop
  int shown = 0;
  for (eng::Text* text : world().FindObjectsOfType<eng::Text>())
    shown += text->text() == "+999.9zz";
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(Faults(), std::vector<std::string>{});
}

}  // namespace

namespace {

// The top bar's counters pulse to 1.2 times their size as coins and crystals arrive: at the top
// of the pulse the widest amount still keeps off the "+" and inside its panel.
TEST_F(LabelsFitTest, TheCountersKeepClearAtTheTopOfTheirPulse) {
  for (const char* scene : {game::kPondScene, game::kRestaurantScene}) {
    SCOPED_TRACE(scene);
    store().DeleteAll();
    lk_test::WriteLateGameSave(store());
    Open(scene);
    ShowLongestAmounts();
    int pulses = 0;
    for (game::ScalingText* pulse : world().FindObjectsOfType<game::ScalingText>()) {
      pulse->OnScale();
      ++pulses;
    }
    EXPECT_EQ(pulses, 2) << "coins and crystals";
    Seconds(0.2);
    ShowLongestAmounts();
    EXPECT_EQ(Faults(), std::vector<std::string>{});
    QuitWorld();
  }
}

}  // namespace

namespace {

// Earlier moments of the game, each with its own labels: a new game's opening bar in the
// Restaurant button, a stand's buy popup, and the offline panel after a long time away.
TEST_F(LabelsFitTest, EarlyGameLabelsFitAtTheLongestAmounts) {
  store().SetInt(game::keys::kTutorialStep, 100);
  Open(game::kPondScene);
  ShowLongestAmounts();
  EXPECT_EQ(Faults(), std::vector<std::string>{}) << "a new game";

  game::MetagameEventManager::SendOpenStartInventoryPopup(1);
  Frames(2);
  ShowLongestAmounts();
  EXPECT_EQ(Faults(), std::vector<std::string>{}) << "pond 1's buy popup";

  store().SetString(game::keys::kMeanIncomePerMinute, "2400");
  QuitWorld();
  clock().AdvanceSeconds(5400);
  Open(game::kPondScene);
  eng::GameObject* offline = world().Find("PanelOfflineEarnings");
  ASSERT_NE(offline, nullptr);
  ASSERT_TRUE(offline->activeInHierarchy()) << "offered after 90 minutes away";
  ShowLongestAmounts();
  EXPECT_EQ(Faults(), std::vector<std::string>{}) << "the offline panel";
}

}  // namespace

namespace {

// A tip lying at every spot of the pond shop: each amount reads on its own.
TEST_F(LabelsFitTest, TipsAtNeighbouringSpotsDoNotPrintOverEachOther) {
  lk_test::WriteLateGameSave(store());
  std::string tips = R"({"tips":[)";
  for (int spot = 0; spot < game::ShopSpotCount(); ++spot) {
    const eng::Vec3 at = game::ShopSpotPosition(spot);
    tips += (spot ? "," : "") + std::string(R"({"x":)") + std::to_string(at.x) + R"(,"y":)" +
            std::to_string(at.y) + R"(,"z":0.0,"tipAmount":"1250"})";
  }
  store().SetString(game::keys::kShopTips, tips + "]}");
  store().SetFloat(game::keys::kPondCameraY, -2.45f);  // at the shop
  Open(game::kPondScene);
  int coins = 0;
  for (eng::TextRenderer* label : world().FindObjectsOfType<eng::TextRenderer>())
    coins += label->text() == "1.2k";
  EXPECT_EQ(coins, game::ShopSpotCount());
  ShowLongestAmounts();
  EXPECT_EQ(WorldLabelFaults(), std::vector<std::string>{});
}

}  // namespace
