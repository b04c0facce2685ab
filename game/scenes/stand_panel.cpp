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
#include "game/ponds/timer_action.hpp"
#include "game/presentation/auto_hide.hpp"
#include "game/presentation/centred_on_screen.hpp"
#include "game/presentation/play_fx.hpp"
#include "game/presentation/popup_on_top.hpp"
#include "game/scenes/bursts.hpp"
#include "game/scenes/palette.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {
namespace {

using ui::Anchor;

// The buy popup, canvas units from the centre of its panel.
struct BuyPopupLayout {
  eng::Vec2 panel{820, 760};
  ui::Box product{Anchor::Center, {0, 90}, {300, 300}};
  ui::Box pricePill{Anchor::Center, {0, -140}, {420, 110}};
  float pillRadius = 55;
  ui::Box priceCoin{Anchor::Left, {12, 0}, {86, 86}};
  ui::Box price{Anchor::Left, {110, 0}, {290, 100}};
  float priceFont = 60;
  ui::Box buy{Anchor::Bottom, {0, 40}, {380, 140}};
};
constexpr BuyPopupLayout kBuyPopup;

// The working part under the pond, canvas units from its corners: the product, name and level
// on top; income, cycle and collect button in the middle; stars and bonus bar below, beside the
// upgrade button.
struct WorkingPartLayout {
  ui::Box part{Anchor::Center, {0, -400}, {520, 400}};  // below the pond's centre
  // Row 1.
  ui::Box productButton{Anchor::TopLeft, {16, -16}, {120, 120}};
  float productRadius = 24;
  ui::Box buyMarker{Anchor::TopRight, {22, 22}, {64, 64}};
  ui::Box name{Anchor::TopLeft, {150, -14}, {360, 60}};
  ui::Box level{Anchor::TopLeft, {150, -76}, {360, 56}};
  // Row 2.
  ui::Box incomeCoin{Anchor::TopLeft, {16, -152}, {60, 60}};
  ui::Box income{Anchor::TopLeft, {84, -148}, {250, 66}};
  ui::Box rate{Anchor::TopRight, {-16, -148}, {160, 66}};
  ui::Box cycle{Anchor::TopLeft, {16, -230}, {300, 56}};
  ui::Box collect{Anchor::TopLeft, {16, -214}, {300, 120}};
  ui::Box collectCoin{Anchor::Left, {10, 0}, {84, 84}};
  ui::Box collectAmount{Anchor::Left, {100, 0}, {190, 100}};
  // The collected "+N" and the bursts leave from just above the panel up into its pond's
  // picture, so they never cover the panel's own numbers.
  ui::Box profit{Anchor::Top, {0, 75}, {300, 70}};
  ui::Box profitText{Anchor::Center, {0, 0}, profit.size};
  // Burst positions count from the part's centre, and the part is 400 high, so a y of 200 is its
  // top edge.
  eng::Vec2 coinBurst{-100, 200};
  int coinBurstCount = 8;
  // Row 3.
  int stars = 5;
  eng::Vec2 firstStar{16, 64};  // bottom left
  float starStep = 58;
  eng::Vec2 star{52, 52};
  ui::Box bonusBar{Anchor::BottomLeft, {16, 20}, {300, 36}};
  eng::Vec2 crystalBurst{-100, 200};
  int crystalBurstCount = 10;
  // The upgrade button.
  ui::Box upgrade{Anchor::BottomRight, {-16, 16}, {180, 200}};
  ui::Box upgradeCaption{Anchor::TopStretch, {0, -14}, {0, 60}};
  float upgradeCaptionFont = 36;
  ui::Box price{Anchor::Bottom, {0, 18}, {170, 100}};
  ui::Box priceCoin{Anchor::Top, {0, 0}, {50, 50}};
  ui::Box priceAmount{Anchor::Bottom, {0, 0}, {170, 54}};
  ui::Box max{Anchor::Bottom, {0, 30}, {170, 70}};
  eng::Vec2 upgradeBurst{170, 200};
  int upgradeBurstCount = 5;
  // The fonts.
  float bigNumberFont = 52;
  float numberFont = 44;
  float textFont = 40;
};
constexpr WorkingPartLayout kWorkingPart;

// The stand's detail popup and the bonus banner above the pond.
struct StandExtrasLayout {
  eng::Vec2 detail{860, 640};
  ui::Box about{Anchor::Center, {0, -40}, {760, 420}};
  ui::Box banner{Anchor::Center, {0, 230}, {420, 120}};
  float bannerRadius = 60;
  ui::Box bannerTitle{Anchor::Left, {24, 0}, {200, 90}};
  float bannerTitleFont = 48;
  ui::Box bannerFactor{Anchor::Right, {-24, 0}, {170, 90}};
  float bannerFactorFont = 64;
  float bannerSeconds = 2.5f;
};
constexpr StandExtrasLayout kExtras;

// Big enough to dim the whole screen from wherever the panel is.
constexpr ui::Box kPopupCover{Anchor::Center, {0, 0}, {4000, 4000}};
// A burst's node: the point its sparks leave from.
constexpr eng::Vec2 kBurstNode{10, 10};
// The "+amount" that rises from a tap.
constexpr ui::Box kFloatingText{Anchor::Center, {0, 0}, {700, 140}};

// A burst of coins or crystals out of the working part, at `position` from its centre.
eng::ParticleSystem& PanelBurst(eng::GameObject& part, const std::string& name,
                                const std::string& sprite, eng::Vec2 position, int count) {
  eng::GameObject& node = ui::Node(part, name, {Anchor::Center, position, kBurstNode});
  node.AddComponent<eng::UiParticles>();
  return node.AddComponent<eng::ParticleSystem>(bursts::PanelSparks(sprite, count));
}

// The same, played through a PlayFx.
PlayFx& PanelFx(eng::GameObject& part, const std::string& name, const std::string& sprite,
                eng::Vec2 position, int count) {
  eng::ParticleSystem& burst = PanelBurst(part, name, sprite, position, count);
  PlayFx& fx = burst.gameObject().AddComponent<PlayFx>();
  fx.particleSystemCoin = burst;
  return fx;
}

eng::Text& LeftAligned(eng::Text& text) {
  text.alignment = eng::TextAlign::Left;
  return text;
}

// A popup that belongs to the panel (so a tap on it counts as a tap on the panel) but stays in
// the middle of the screen, drawn over everything: a dimmed cover and a centred panel.
struct PanelPopup {
  eng::GameObject& root;
  eng::GameObject& panel;
};

PanelPopup MakePanelPopup(eng::GameObject& parent, const std::string& name, eng::Vec2 size,
                          const std::string& title) {
  eng::GameObject& root = ui::Node(parent, name, kPopupCover);
  root.AddComponent<CentredOnScreen>();
  // Over the bars and the other panels while shown, so its cover dims every control.
  root.AddComponent<PopupOnTop>();
  return {root, ui::FillPopup(root, title, size).panel};
}

// Creates the popup under the purchase part and hands each widget that changes to `start`. The
// name, picture and price are placeholders here; the fields in `start` are the way to fill them
// for the pond at hand.
void BuildBuyPopup(eng::GameObject& purchasePart, InventoryStart& start) {
  const BuyPopupLayout& at = kBuyPopup;
  PanelPopup popup = MakePanelPopup(purchasePart, "BuyPopup", at.panel, "");
  start.inventoryPopup = &popup.root;
  eng::GameObject& panel = popup.panel;
  // The name line reuses the popup's title text. FillPopup has to create a child called "Title"
  // even for the empty title passed above, because the result of Find is used at once.
  start.nameAreaText = panel.Find("Title")->GetComponent<eng::Text>();
  start.spriteRendererProducts = &ui::Picture(panel, "Product", "", at.product);
  eng::Image& pill =
      ui::Panel(panel, "Price", at.pricePill, palette::kInk.WithAlpha(0.8f), at.pillRadius);
  pill.outlineWidth = 0;
  ui::Picture(pill.gameObject(), "Coin", "coin_icon", at.priceCoin);
  start.priceAreaText = &LeftAligned(
      ui::NumberLabel(pill.gameObject(), "PriceAreaText", "0", at.price, at.priceFont));
  start.startPurchase = &ui::MakeButton(panel, "StartPurchase", "BUY", at.buy, palette::kGrassDark);
}

// Row 1: the product (its button opens the detail), the name and the level.
eng::Button& BuildNameRow(eng::GameObject& part, InventoryController& stand) {
  const WorkingPartLayout& at = kWorkingPart;
  eng::Image& icon =
      ui::Panel(part, "ProductButton", at.productButton, palette::kWaterLight, at.productRadius);
  eng::Button& iconButton = icon.gameObject().AddComponent<eng::Button>();
  stand.spriteSliderProducts = &ui::Picture(icon.gameObject(), "Product", "", ui::kFill);
  eng::Image& marker = ui::Picture(icon.gameObject(), "UpdateButton", "buy_marker", at.buyMarker);
  marker.gameObject().SetActive(false);
  stand.updateButton = &marker.gameObject();
  eng::Text& name = LeftAligned(ui::Label(part, "NameInventoryText", "", at.name, at.numberFont));
  name.bold = true;
  stand.nameInventoryText = &name;
  stand.levelText = &LeftAligned(ui::Label(part, "LevelText", "Level 0", at.level, at.textFont));
  return iconButton;
}

// Row 2: the income of a cycle, the renovation factor, the cycle's bar and the collect button
// that takes its place at pond level 0.
void BuildIncomeRow(eng::GameObject& part, InventoryController& stand, TimerAction& timer) {
  const WorkingPartLayout& at = kWorkingPart;
  ui::Picture(part, "IncomeCoin", "coin_icon", at.incomeCoin);
  stand.priceInventoryText =
      &LeftAligned(ui::NumberLabel(part, "PriceInventoryText", "0", at.income, at.bigNumberFont));
  eng::Text& rate = ui::NumberLabel(part, "InventoryRateXText", "", at.rate, at.numberFont);
  rate.gameObject().SetActive(false);
  stand.inventoryRateXText = &rate;
  InventoryTextAnimator& rateAnimator = rate.gameObject().AddComponent<InventoryTextAnimator>();
  rateAnimator.inventoryRateXText = &rate;
  stand.textRateXAnimator = &rateAnimator;

  eng::Slider& cycle = ui::ProgressBar(part, "SliderInventory", at.cycle, palette::kWater);
  timer.sliderInventory = &cycle;
  timer.timeInventoryText =
      &ui::NumberLabel(cycle.gameObject(), "TimeInventoryText", "0s", ui::kFill, at.textFont);

  eng::Button& collect = ui::MakeButton(part, "CoinButton", "", at.collect, palette::kGold);
  ui::ButtonLabel(collect).gameObject().SetActive(false);
  ui::Picture(collect.gameObject(), "Coin", "coin_icon", at.collectCoin);
  stand.coinButtonText = &LeftAligned(ui::NumberLabel(collect.gameObject(), "CoinButtonText", "0",
                                                      at.collectAmount, at.bigNumberFont));
  timer.coinButton = &collect.gameObject();
  eng::Ref<TimerAction> timerRef(timer);
  collect.AddClickAction(timer, "TimerAction.CollectCoin", [timerRef] { timerRef->CollectCoin(); });
  collect.gameObject().SetActive(false);

  eng::GameObject& profitAnchor = ui::Node(part, "Profit", at.profit);
  eng::Text& profit =
      ui::NumberLabel(profitAnchor, "ProfitText", "", at.profitText, at.bigNumberFont);
  profit.gameObject().SetActive(false);
  timer.profitText = &profit;
  timer.particleSystemCoin =
      &PanelBurst(part, "CoinFx", "coin_icon", at.coinBurst, at.coinBurstCount);
}

// Row 3: a row of stars (a colour per full row) and the bonus bar.
void BuildBonusRow(eng::GameObject& part, InventoryController& stand) {
  const WorkingPartLayout& at = kWorkingPart;
  for (int i = 0; i < at.stars; ++i) {
    // The stars start at x = 16, 74, 132, 190 and 248; the last one ends at 248 + 52 = 300, short
    // of the bonus bar's right end at 16 + 300 = 316.
    const eng::Vec2 position{at.firstStar.x + at.starStep * static_cast<float>(i), at.firstStar.y};
    eng::Image& star = ui::Picture(part, "Star" + std::to_string(i + 1), "star", Anchor::BottomLeft,
                                   position, at.star);
    star.gameObject().SetActive(false);
    stand.bonusStar.push_back(&star);
  }
  // The list holds five colours, as many as a row has stars, but the two numbers are independent:
  // a colour stands for a full row, not for a star's place in it.
  stand.colorStar = {palette::kGold, eng::Color::Hex(0xEB984E), palette::kAlert, palette::kCrystal,
                     palette::kWaterLight};
  stand.slider = &ui::ProgressBar(part, "BonusSlider", at.bonusBar, palette::kCrystal);
  stand.playFxCrystal =
      &PanelFx(part, "CrystalFx", "crystal_icon", at.crystalBurst, at.crystalBurstCount);
}

// The upgrade button: the price (or MAX) and the hold-to-repeat behaviour.
void BuildUpgradeButton(eng::GameObject& part, InventoryController& stand) {
  const WorkingPartLayout& at = kWorkingPart;
  eng::Button& upgrade =
      ui::MakeButton(part, "UpdatePurchase", "UPGRADE", at.upgrade, palette::kGrassDark);
  eng::Text& caption = ui::ButtonLabel(upgrade);
  caption.fontSize = at.upgradeCaptionFont;
  ui::Place(caption.gameObject(), at.upgradeCaption);
  stand.updatePurchase = &upgrade;
  eng::GameObject& price = ui::Node(upgrade.gameObject(), "StatusCoinN", at.price);
  ui::Picture(price, "Coin", "coin_icon", at.priceCoin);
  stand.updateInventoryText =
      &ui::NumberLabel(price, "UpdateInventoryText", "0", at.priceAmount, at.numberFont);
  stand.statusCoinN = &price;
  eng::Text& max =
      ui::NumberLabel(upgrade.gameObject(), "StatusMax", "MAX", at.max, at.bigNumberFont);
  max.gameObject().SetActive(false);
  stand.statusMax = &max.gameObject();
  AutoClickButton& hold = upgrade.gameObject().AddComponent<AutoClickButton>();
  hold.inventoryController = &stand;
  hold.spriteButton = upgrade.gameObject().GetComponent<eng::Image>();
  hold.rectTransformPrice = price.GetComponent<eng::RectTransform>();
  hold.playFx = &PanelFx(part, "UpgradeFx", "coin_icon", at.upgradeBurst, at.upgradeBurstCount);
  stand.autoClickButton = &hold;
}

// The stand's detail, opened from the product picture.
void BuildStandDetail(eng::GameObject& panelRoot, InventoryController& stand, TimerAction& timer,
                      eng::Button& productButton) {
  PanelPopup detail = MakePanelPopup(panelRoot, "InventoryPopup", kExtras.detail, "Stand");
  eng::Text& about = ui::Label(detail.panel, "About",
                               "Upgrade the stand to raise its income. Every full bonus bar "
                               "multiplies the income and pays crystals; five stars make a row.",
                               kExtras.about, kWorkingPart.numberFont);
  about.wrap = true;
  stand.inventoryPopup = &detail.root;
  timer.inventoryPopup = &detail.root;
  eng::Ref<eng::GameObject> detailRef(detail.root);
  productButton.AddClickAction(stand, "InventoryPopup.Show", [detailRef] {
    if (detailRef) detailRef->SetActive(true);
  });
}

// The bonus banner above the pond: shown for a while when a bonus step pays.
void BuildBonusBanner(eng::GameObject& panelRoot, InventoryController& stand) {
  const StandExtrasLayout& at = kExtras;
  eng::Image& banner =
      ui::Panel(panelRoot, "BonusPopup", at.banner, palette::kCrystal, at.bannerRadius);
  eng::Ref<eng::GameObject> bannerRef(banner.gameObject());
  banner.gameObject().AddComponent<eng::Button>().AddClickAction(banner.gameObject(),
                                                                 "BonusPopup.Hide", [bannerRef] {
                                                                   if (bannerRef)
                                                                     bannerRef->SetActive(false);
                                                                 });
  ui::NumberLabel(banner.gameObject(), "Title", "BONUS", at.bannerTitle, at.bannerTitleFont);
  stand.bonusText = &ui::NumberLabel(banner.gameObject(), "BonusText", "x2", at.bannerFactor,
                                     at.bannerFactorFont);
  banner.gameObject().AddComponent<AutoHide>().seconds = at.bannerSeconds;
  banner.gameObject().SetActive(false);
  stand.bonusPopup = &banner.gameObject();
}

// Order matters here: `part` must be there for the row builders, and BuildNameRow must run before
// BuildStandDetail, which needs the product button it returns. The rows go into the part, while
// the detail and the banner go to the panel root.
void BuildWorkingPart(eng::GameObject& panelRoot, InventoryController& stand, TimerAction& timer) {
  eng::GameObject& part =
      ui::Panel(panelRoot, "InventoryFinish", kWorkingPart.part, palette::kSand).gameObject();
  stand.inventoryFinish = &part;
  eng::Button& productButton = BuildNameRow(part, stand);
  BuildIncomeRow(part, stand, timer);
  BuildBonusRow(part, stand);
  BuildUpgradeButton(part, stand);
  BuildStandDetail(panelRoot, stand, timer, productButton);
  BuildBonusBanner(panelRoot, stand);
}

void BuildStandPanel(eng::GameObject& root) {
  eng::World& world = root.world();
  const PondContent& content = PondContentOf(world);
  ui::Place(root, ui::kHolder);
  InventoryController& stand = root.AddComponent<InventoryController>();
  stand.inventoryInfo = content.inventoryInfo;
  TimerAction& timer = root.AddComponent<TimerAction>();
  timer.inventoryController = &stand;
  stand.timerAction = &timer;

  eng::GameObject& purchase = ui::Node(root, "InventoryStart", ui::kHolder);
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
  ui::Place(root, kFloatingText);
  eng::Text& text = root.AddComponent<eng::Text>();
  text.bold = true;
  text.raycastTarget = false;
  text.outlineColor = palette::kInk;
  text.outlineWidth = 4;
}

}  // namespace

// Hands over the build function rather than a finished panel. The std::string is spelled out
// because a string_view does not convert to one implicitly.
void RegisterStandPanelTemplate(eng::World& world) {
  world.RegisterTemplate(std::string(kStandPanelTemplate), BuildStandPanel);
}

void RegisterFloatingTextTemplate(eng::World& world) {
  world.RegisterTemplate("Prefabs/FloatingText", BuildFloatingText);
}

}  // namespace game
