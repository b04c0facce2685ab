#include "game/scenes/stand_panel.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_particles.hpp"
#include "game/ponds/auto_click_button.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/ponds/inventory_start.hpp"
#include "game/ponds/inventory_text_animator.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/ponds/pond_keys.hpp"
#include "game/ponds/timer_action.hpp"
#include "game/presentation/auto_hide.hpp"
#include "game/presentation/centred_on_screen.hpp"
#include "game/presentation/play_fx.hpp"
#include "game/presentation/popup_on_top.hpp"
#include "game/scenes/palette.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {
namespace {

using ui::Anchor;

constexpr eng::Vec2 kWorkingPartSize{520, 400};
constexpr float kWorkingPartY = -400;  // below the pond's centre, canvas units
constexpr eng::Vec2 kPopupCover{4000, 4000};
// The bursts leave from the panel's top edge up into its pond's picture, clear of the panel's
// numbers; the upgrade's above the upgrade button.
constexpr eng::Vec2 kBurstsAt{-100, 200};
constexpr eng::Vec2 kUpgradeBurstAt{170, 200};

eng::ParticleSystem& Burst(eng::GameObject& parent, const std::string& name,
                           const std::string& sprite, eng::Vec2 position, int count) {
  eng::GameObject& node = ui::Node(parent, name, Anchor::Center, position, {10, 10});
  eng::ParticleSystem& fx = node.AddComponent<eng::ParticleSystem>();
  // Drawn with the panel, so a popup opened over it covers the coins too.
  fx.space = eng::DrawSpace::Canvas;
  node.AddComponent<eng::UiParticles>();
  fx.sprite = sprite;
  fx.burstCount = count;
  fx.duration = 0.6f;
  fx.lifetime = 0.7f;
  fx.startSpeedMin = 250;
  fx.startSpeedMax = 520;
  fx.spreadAngle = 120;
  fx.gravity = 900;
  fx.startSize = 44;
  fx.endSizeFactor = 0.6f;
  return fx;
}

// A popup that belongs to the panel (so a tap on it counts as a tap on the
// panel) but stays in the middle of the screen, drawn over everything: a dimmed
// cover and a centred panel.
struct PanelPopup {
  eng::GameObject& root;
  eng::GameObject& panel;
};

PanelPopup MakePanelPopup(eng::GameObject& parent, const std::string& name, eng::Vec2 size,
                          const std::string& title) {
  eng::GameObject& root = ui::Node(parent, name, Anchor::Center, {0, 0}, kPopupCover);
  root.AddComponent<CentredOnScreen>();
  // Over the bars and the other panels while shown, so its cover dims every control.
  root.AddComponent<PopupOnTop>();
  eng::Image& dim = ui::Panel(root, "Dim", Anchor::Stretch, {0, 0}, {0, 0}, palette::kDim, 0);
  dim.outlineWidth = 0;
  eng::Ref<eng::GameObject> rootRef(root);
  dim.gameObject().AddComponent<eng::Button>().AddClickAction(root, "Popup.Close", [rootRef] {
    if (rootRef) rootRef->SetActive(false);
  });
  eng::Image& panel = ui::Panel(root, "Panel", Anchor::Center, {0, 0}, size, palette::kSand);
  eng::Text& heading = ui::Label(panel.gameObject(), "Title", title, Anchor::TopStretch, {0, -24},
                                 {0, 90}, ui::kTitleText);
  heading.bold = true;
  eng::Button& close = ui::MakeButton(panel.gameObject(), "Close", "X", Anchor::TopRight, {30, 30},
                                      {ui::kMinTouch, ui::kMinTouch}, palette::kAlert);
  close.AddClickAction(root, "Popup.Close", [rootRef] {
    if (rootRef) rootRef->SetActive(false);
  });
  root.SetActive(false);
  return {root, panel.gameObject()};
}

void BuildBuyPopup(eng::GameObject& purchasePart, InventoryStart& start) {
  PanelPopup popup = MakePanelPopup(purchasePart, "BuyPopup", {820, 760}, "");
  start.inventoryPopup = &popup.root;
  eng::GameObject& panel = popup.panel;
  start.nameAreaText = panel.Find("Title")->GetComponent<eng::Text>();
  eng::Image& picture = ui::Picture(panel, "Product", "", Anchor::Center, {0, 90}, {300, 300});
  start.spriteRendererProducts = &picture;
  eng::Image& pill = ui::Panel(panel, "Price", Anchor::Center, {0, -140}, {420, 110},
                               palette::kInk.WithAlpha(0.8f), 55);
  pill.outlineWidth = 0;
  ui::Picture(pill.gameObject(), "Coin", "coin_icon", Anchor::Left, {12, 0}, {86, 86});
  start.priceAreaText = &ui::NumberLabel(pill.gameObject(), "PriceAreaText", "0", Anchor::Left,
                                         {110, 0}, {290, 100}, 60);
  start.priceAreaText->alignment = eng::TextAlign::Left;
  eng::Button& buy = ui::MakeButton(panel, "StartPurchase", "BUY", Anchor::Bottom, {0, 40},
                                    {380, 140}, palette::kGrassDark);
  start.startPurchase = &buy;
}

struct WorkingPart {
  eng::GameObject& root;
};

void BuildWorkingPart(eng::GameObject& panelRoot, InventoryController& stand, TimerAction& timer) {
  eng::Image& back = ui::Panel(panelRoot, "InventoryFinish", Anchor::Center, {0, kWorkingPartY},
                               kWorkingPartSize, palette::kSand);
  eng::GameObject& part = back.gameObject();
  stand.inventoryFinish = &part;

  // Row 1: product (opens the detail), name and level.
  eng::Image& icon = ui::Panel(part, "ProductButton", Anchor::TopLeft, {16, -16}, {120, 120},
                               palette::kWaterLight, 24);
  eng::Button& iconButton = icon.gameObject().AddComponent<eng::Button>();
  eng::Image& product = ui::Picture(icon.gameObject(), "Product", "", Anchor::Stretch, {0, 0}, {});
  stand.spriteSliderProducts = &product;
  eng::Image& marker = ui::Picture(icon.gameObject(), "UpdateButton", "buy_marker",
                                   Anchor::TopRight, {22, 22}, {64, 64});
  marker.gameObject().SetActive(false);
  stand.updateButton = &marker.gameObject();
  eng::Text& name =
      ui::Label(part, "NameInventoryText", "", Anchor::TopLeft, {150, -14}, {360, 60}, 44);
  name.bold = true;
  name.alignment = eng::TextAlign::Left;
  stand.nameInventoryText = &name;
  eng::Text& level =
      ui::Label(part, "LevelText", "Level 0", Anchor::TopLeft, {150, -76}, {360, 56}, 40);
  level.alignment = eng::TextAlign::Left;
  stand.levelText = &level;

  // Row 2: income per cycle and the cycle.
  ui::Picture(part, "IncomeCoin", "coin_icon", Anchor::TopLeft, {16, -152}, {60, 60});
  eng::Text& income =
      ui::NumberLabel(part, "PriceInventoryText", "0", Anchor::TopLeft, {84, -148}, {250, 66}, 52);
  income.alignment = eng::TextAlign::Left;
  stand.priceInventoryText = &income;
  eng::Text& rate =
      ui::NumberLabel(part, "InventoryRateXText", "", Anchor::TopRight, {-16, -148}, {160, 66}, 44);
  rate.gameObject().SetActive(false);
  stand.inventoryRateXText = &rate;
  InventoryTextAnimator& rateAnimator = rate.gameObject().AddComponent<InventoryTextAnimator>();
  rateAnimator.inventoryRateXText = &rate;
  stand.textRateXAnimator = &rateAnimator;

  eng::Slider& cycle = ui::ProgressBar(part, "SliderInventory", Anchor::TopLeft, {16, -230},
                                       {300, 56}, palette::kWater);
  timer.sliderInventory = &cycle;
  eng::Text& seconds = ui::NumberLabel(cycle.gameObject(), "TimeInventoryText", "0s",
                                       Anchor::Stretch, {0, 0}, {}, 40);
  timer.timeInventoryText = &seconds;

  eng::Button& collect = ui::MakeButton(part, "CoinButton", "", Anchor::TopLeft, {16, -214},
                                        {300, 120}, palette::kGold);
  ui::ButtonLabel(collect).gameObject().SetActive(false);
  ui::Picture(collect.gameObject(), "Coin", "coin_icon", Anchor::Left, {10, 0}, {84, 84});
  eng::Text& collectText = ui::NumberLabel(collect.gameObject(), "CoinButtonText", "0",
                                           Anchor::Left, {100, 0}, {190, 100}, 52);
  collectText.alignment = eng::TextAlign::Left;
  stand.coinButtonText = &collectText;
  timer.coinButton = &collect.gameObject();
  eng::Ref<TimerAction> timerRef(timer);
  collect.AddClickAction(timer, "TimerAction.CollectCoin", [timerRef] { timerRef->CollectCoin(); });
  collect.gameObject().SetActive(false);

  // The collected "+N" rises from just above the panel into its pond's picture, so it never
  // covers the panel's own numbers.
  eng::GameObject& profitAnchor = ui::Node(part, "Profit", Anchor::Top, {0, 75}, {300, 70});
  eng::Text& profit =
      ui::NumberLabel(profitAnchor, "ProfitText", "", Anchor::Center, {0, 0}, {300, 70}, 52);
  profit.gameObject().SetActive(false);
  timer.profitText = &profit;
  timer.particleSystemCoin = &Burst(part, "CoinFx", "coin_icon", kBurstsAt, 8);

  // Row 3: stars and the bonus slider.
  for (int i = 0; i < 5; ++i) {
    eng::Image& star = ui::Picture(part, "Star" + std::to_string(i + 1), "star", Anchor::BottomLeft,
                                   {16.f + 58.f * static_cast<float>(i), 64}, {52, 52});
    star.gameObject().SetActive(false);
    stand.bonusStar.push_back(&star);
  }
  stand.colorStar = {palette::kGold, eng::Color::Hex(0xEB984E), palette::kAlert, palette::kCrystal,
                     palette::kWaterLight};
  eng::Slider& bonus = ui::ProgressBar(part, "BonusSlider", Anchor::BottomLeft, {16, 20}, {300, 36},
                                       palette::kCrystal);
  stand.slider = &bonus;
  stand.playFxCrystal = &Burst(part, "CrystalFx", "crystal_icon", kBurstsAt, 10)
                             .gameObject()
                             .AddComponent<PlayFx>();
  stand.playFxCrystal->particleSystemCoin =
      stand.playFxCrystal->GetComponent<eng::ParticleSystem>();

  // The upgrade button: price (or MAX) and the hold-to-repeat behaviour.
  eng::Button& upgrade = ui::MakeButton(part, "UpdatePurchase", "UPGRADE", Anchor::BottomRight,
                                        {-16, 16}, {180, 200}, palette::kGrassDark);
  eng::Text& upgradeLabel = ui::ButtonLabel(upgrade);
  upgradeLabel.fontSize = 36;
  ui::Place(upgradeLabel.gameObject(), Anchor::TopStretch, {0, -14}, {0, 60});
  stand.updatePurchase = &upgrade;
  eng::GameObject& price =
      ui::Node(upgrade.gameObject(), "StatusCoinN", Anchor::Bottom, {0, 18}, {170, 100});
  ui::Picture(price, "Coin", "coin_icon", Anchor::Top, {0, 0}, {50, 50});
  eng::Text& priceText =
      ui::NumberLabel(price, "UpdateInventoryText", "0", Anchor::Bottom, {0, 0}, {170, 54}, 44);
  stand.updateInventoryText = &priceText;
  stand.statusCoinN = &price;
  eng::Text& max = ui::NumberLabel(upgrade.gameObject(), "StatusMax", "MAX", Anchor::Bottom,
                                   {0, 30}, {170, 70}, 52);
  max.gameObject().SetActive(false);
  stand.statusMax = &max.gameObject();
  AutoClickButton& hold = upgrade.gameObject().AddComponent<AutoClickButton>();
  hold.inventoryController = &stand;
  hold.spriteButton = upgrade.gameObject().GetComponent<eng::Image>();
  hold.rectTransformPrice = price.GetComponent<eng::RectTransform>();
  PlayFx& upgradeFx =
      Burst(part, "UpgradeFx", "coin_icon", kUpgradeBurstAt, 5).gameObject().AddComponent<PlayFx>();
  upgradeFx.particleSystemCoin = upgradeFx.GetComponent<eng::ParticleSystem>();
  hold.playFx = &upgradeFx;
  stand.autoClickButton = &hold;

  // The stand's detail, opened from the product picture.
  PanelPopup detail = MakePanelPopup(panelRoot, "InventoryPopup", {860, 640}, "Stand");
  eng::Text& about = ui::Label(detail.panel, "About",
                               "Upgrade the stand to raise its income. Every full bonus bar "
                               "multiplies the income and pays crystals; five stars make a row.",
                               Anchor::Stretch, {0, -40}, {}, 44);
  about.wrap = true;
  ui::Place(about.gameObject(), Anchor::Center, {0, -40}, {760, 420});
  stand.inventoryPopup = &detail.root;
  timer.inventoryPopup = &detail.root;
  eng::Ref<eng::GameObject> detailRef(detail.root);
  iconButton.AddClickAction(stand, "InventoryPopup.Show", [detailRef] {
    if (detailRef) detailRef->SetActive(true);
  });

  // The bonus banner above the pond.
  eng::Image& banner = ui::Panel(panelRoot, "BonusPopup", Anchor::Center, {0, 230}, {420, 120},
                                 palette::kCrystal, 60);
  eng::Ref<eng::GameObject> bannerRef(banner.gameObject());
  banner.gameObject().AddComponent<eng::Button>().AddClickAction(banner.gameObject(),
                                                                 "BonusPopup.Hide", [bannerRef] {
                                                                   if (bannerRef)
                                                                     bannerRef->SetActive(false);
                                                                 });
  ui::NumberLabel(banner.gameObject(), "Title", "BONUS", Anchor::Left, {24, 0}, {200, 90}, 48);
  stand.bonusText = &ui::NumberLabel(banner.gameObject(), "BonusText", "x2", Anchor::Right,
                                     {-24, 0}, {170, 90}, 64);
  banner.gameObject().AddComponent<AutoHide>().seconds = 2.5f;
  banner.gameObject().SetActive(false);
  stand.bonusPopup = &banner.gameObject();
}

void BuildStandPanel(eng::GameObject& root) {
  eng::World& world = root.world();
  const PondContent& content = PondContentOf(world);
  ui::Place(root, Anchor::Center, {0, 0}, {0, 0});
  InventoryController& stand = root.AddComponent<InventoryController>();
  stand.inventoryInfo = content.inventoryInfo;
  TimerAction& timer = root.AddComponent<TimerAction>();
  timer.inventoryController = &stand;
  stand.timerAction = &timer;

  eng::GameObject& purchase = ui::Node(root, "InventoryStart", Anchor::Center, {0, 0}, {0, 0});
  stand.inventoryStart = &purchase;
  InventoryStart& start = root.AddComponent<InventoryStart>();
  start.fishingAreaInfo = content.fishingAreaInfo;
  start.inventoryController = &stand;
  start.timerAction = &timer;
  BuildBuyPopup(purchase, start);
  timer.inventoryStartPopup = start.inventoryPopup;

  BuildWorkingPart(root, stand, timer);

  // Buying switches the panel from its purchase part to its working part; on
  // later starts the stored level decides.
  eng::Ref<InventoryStart> startRef(start);
  eng::Ref<InventoryController> standRef(stand);
  start.startPurchase->AddClickAction(start, "InventoryStart.AreaPurchase", [startRef, standRef] {
    if (!startRef || !standRef) return;
    startRef->inventoryPopup->SetActive(false);
    startRef->AreaPurchase();
    standRef->inventoryStart->SetActive(false);
    standRef->inventoryFinish->SetActive(true);
  });
}

void BuildFloatingText(eng::GameObject& root) {
  ui::Place(root, Anchor::Center, {0, 0}, {700, 140});
  eng::Text& text = root.AddComponent<eng::Text>();
  text.bold = true;
  text.raycastTarget = false;
  text.outlineColor = palette::kInk;
  text.outlineWidth = 4;
}

}  // namespace

void RegisterStandPanelTemplate(eng::World& world) {
  world.RegisterTemplate(std::string(pond_keys::kStandPanelTemplate), BuildStandPanel);
}

void RegisterFloatingTextTemplate(eng::World& world) {
  world.RegisterTemplate("Prefabs/FloatingText", BuildFloatingText);
}

}  // namespace game
