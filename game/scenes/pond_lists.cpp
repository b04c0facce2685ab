/*
 * Builds the two pond popups, renovation and fish, each a stacked list with two cards per pond: a
 * compact placeholder and the full entry. The entry builders create the widgets, store pointers to
 * them in a controller and bind the buttons to that controller; the texts and pictures are mostly
 * left blank for the controller to fill. A manager per list gets the ponds, placeholders and
 * entries in vectors that share one index, pond id minus 1. BuildPondLists drives it all, then
 * ties the two bar buttons to the popups and returns the objects the scene still needs.
 */
#include "game/scenes/pond_lists.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/common/stored_keys.hpp"
#include "game/ponds/fish_renovation_controller.hpp"
#include "game/ponds/fish_renovation_manager.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/ponds/pond_renovation_controller.hpp"
#include "game/ponds/pond_renovation_manager.hpp"
#include "game/scenes/palette.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {
namespace {

using ui::Anchor;
using ui::Box;

constexpr eng::Color kLocked = eng::Color(0.55f, 0.58f, 0.62f, 1);
constexpr eng::Color kGreyText = eng::Color(0.45f, 0.47f, 0.5f, 1);

// Both lists: one card per pond, top to bottom in pond order, stacked so that a pond not bought
// yet takes one compact line.
struct ListLayout {
  // Leaves 30 units on either side inside the 1000 wide popups.
  float entryWidth = 940;
  float gap = 14;
  float lockedHeight = 96;
  Box placeholderText{ui::kFill};
  float placeholderFont = 44;
};
constexpr ListLayout kList;

// A price on the renovation button: an icon and an amount.
// Inside a 230 wide buy button with 8 to spare on either side, so the widest amount ("999.9zz",
// shrunk) stays on the button.
struct PriceLayout {
  eng::Vec2 size{214, 60};
  Box icon{Anchor::Left, {0, 0}, {54, 54}};
  // Starts 6 units after the 54 wide icon and ends at 60 + 152 = 212, inside the row's 214.
  Box amount{Anchor::Left, {60, 0}, {152, 60}};
  float font = 44;
};
constexpr PriceLayout kPrice;

// A pond's renovation card: pictures on the left, name, tier, factors, cycle and income in the
// middle, the buy button with its prices on the right.
struct RenovationEntryLayout {
  float height = 236;
  Box pond{Anchor::Left, {14, 0}, {170, 170}};
  Box fish{Anchor::Left, {110, -40}, {90, 90}};
  // The middle column has three lines of 56 with 6 between them, starting 12, 74 and 136 below the
  // card's top. The last ends at 192, within the height of 236.
  Box name{Anchor::TopLeft, {210, -12}, {340, 56}};
  Box tier{Anchor::TopLeft, {556, -12}, {150, 56}};
  Box factors{Anchor::TopLeft, {210, -74}, {340, 56}};
  Box currentFactor{Anchor::Left, {0, 0}, {120, 56}};
  Box arrow{Anchor::Left, {120, 0}, {60, 56}};
  Box nextFactor{Anchor::Left, {180, 0}, {120, 56}};
  Box cycle{Anchor::TopLeft, {556, -74}, {150, 56}};
  // Starts at the same corner as the factors and reaches to 210 + 400 = 610, past the left edge of
  // the cycle at 556. Shown together with either of them it would overlap.
  Box byHand{Anchor::TopLeft, {210, -74}, {400, 56}};
  Box income{Anchor::TopLeft, {210, -136}, {340, 56}};
  Box incomeCoin{Anchor::Left, {0, 0}, {50, 50}};
  Box incomeAmount{Anchor::Left, {58, 0}, {280, 56}};
  Box buy{Anchor::Right, {-14, 0}, {230, 204}};
  Box buyCaption{Anchor::Top, {0, -10}, {220, 60}};
  // Measured from the middle of the button's left edge. In the 204 high button the caption takes
  // 10 to 70 from the top, the coin row 82 to 142 and the crystal row 142 to 202, so there is no
  // room for a further line.
  eng::Vec2 coinPrice{8, -10};
  eng::Vec2 crystalPrice{8, -70};
  float font = 44;
  float smallFont = 40;
  float buyFont = 34;
};
constexpr RenovationEntryLayout kRenovation;

// A pond's fish card, and the fish's detail popup opened from its "?" button.
struct FishEntryLayout {
  float height = 220;
  Box fish{Anchor::Left, {14, 0}, {170, 170}};
  Box pondName{Anchor::TopLeft, {200, -14}, {200, 56}};
  Box fishName{Anchor::TopLeft, {200, -70}, {260, 56}};
  Box level{Anchor::TopLeft, {440, -70}, {130, 56}};
  Box bar{Anchor::BottomLeft, {200, 30}, {370, 40}};
  // The buy button takes up 14 to 244 from the card's right edge, and this one begins at 270,
  // which keeps 26 units between two touch targets.
  Box info{Anchor::Right, {-270, 0}, {ui::kMinTouch, ui::kMinTouch}};
  Box buy{Anchor::Right, {-14, 0}, {230, 150}};
  Box buyCaption{Anchor::Top, {0, -10}, {220, 56}};
  // Puts the 60 high row at 69 to 129 from the top of the 150 high button, just below the caption,
  // which ends at 66.
  eng::Vec2 price{20, -24};  // the crystal and the price, under the caption
  float buyFont = 34;
  float font = 44;
  float smallFont = 40;
  // The detail popup.
  eng::Vec2 popup{900, 1000};
  Box picture{Anchor::Top, {0, 0}, {260, 260}};
  Box detailName{Anchor::Top, {-120, -270}, {360, 64}};
  float detailNameFont = 52;
  Box detailLevel{Anchor::Top, {220, -270}, {200, 64}};
  float detailLevelFont = 48;
  // The popup's lines are placed by hand from the top: picture to 260, name and level 270 to 334,
  // bar 350 to 394, description 420 to 600, captions 620 to 680, price and profit 690 to 786.
  // Making one taller means moving those beneath it.
  Box detailBar{Anchor::Top, {0, -350}, {700, 44}};
  Box description{Anchor::Top, {0, -420}, {780, 180}};
  Box priceCaption{Anchor::Top, {-200, -620}, {320, 60}};
  Box pricePill{Anchor::Top, {-200, -690}, {320, 96}};
  // Half the pill's height of 96, which makes its ends round.
  float pillRadius = 48;
  Box pillCrystal{Anchor::Left, {10, 0}, {76, 76}};
  Box pillAmount{Anchor::Left, {96, 0}, {210, 90}};
  float pillAmountFont = 52;
  Box profitCaption{Anchor::Top, {200, -620}, {320, 60}};
  Box profit{Anchor::Top, {200, -690}, {320, 96}};
  float profitFont = 60;
};
constexpr FishEntryLayout kFish;

constexpr eng::Vec2 kRenovationPopup{1000, 1760};
constexpr eng::Vec2 kFishPopup{1000, 1640};
// Sits above the button it belongs to: its top edge is 150 over the button's top, and at 90 high
// its lower edge stays 60 clear of it.
constexpr Box kAutomateHint{Anchor::Top, {0, 150}, {300, 90}};
constexpr float kAutomateHintRadius = 45;
constexpr float kAutomateHintFont = 44;

// A card `height` high at the end of a list; the list's layout stacks it.
eng::GameObject& ListCard(eng::GameObject& list, const std::string& name, float height,
                          eng::Color fill, float radius = ui::kCornerRadius) {
  return ui::Panel(list, name, Anchor::Top, {0, 0}, {kList.entryWidth, height}, fill, radius)
      .gameObject();
}

// The list's content stacks its shown cards from the top, in pond order.
void StackCards(eng::GameObject& list) {
  list.AddComponent<eng::VerticalLayoutGroup>().spacing = kList.gap;
}

// The compact line of a pond not bought yet.
eng::GameObject& Placeholder(eng::GameObject& list, int id) {
  // Half the height as the corner radius gives the line round ends, so it looks unlike a full
  // card.
  eng::GameObject& card = ListCard(list, "Locked_" + std::to_string(id), kList.lockedHeight,
                                   kLocked, kList.lockedHeight / 2);
  ui::Label(card, "Text", "Pond " + std::to_string(id) + " — buy it first", kList.placeholderText,
            kList.placeholderFont, palette::kWhite)
      .bold = true;
  return card;
}

// Like Bold below, changes the text in place and returns the same reference, so the calls can be
// nested around a label while its address is being stored.
eng::Text& LeftAligned(eng::Text& text) {
  text.alignment = eng::TextAlign::Left;
  return text;
}

eng::Text& Bold(eng::Text& text) {
  text.bold = true;
  return text;
}

// A price row on the buy button: white with an outline when affordable, red when not.
eng::Text& Price(eng::GameObject& parent, const std::string& name, const std::string& icon,
                 eng::Vec2 position, bool enabledLook) {
  // The row takes the suffix so that the text inside can carry the plain name. The icon and the
  // amount share the row, and the caller gets the amount.
  eng::GameObject& row = ui::Node(parent, name + "Row", Anchor::Left, position, kPrice.size);
  ui::Picture(row, "Icon", icon, kPrice.icon);
  eng::Text& text = enabledLook
                        ? ui::NumberLabel(row, name, "0", kPrice.amount, kPrice.font)
                        : ui::Label(row, name, "0", kPrice.amount, kPrice.font, palette::kAlert);
  return Bold(LeftAligned(text));
}

// Creates the card, puts a PondRenovationController on it and hands that controller its pond, its
// record and each widget it has to fill. The widgets belong to the card; the controller just
// points at them. A widget added to the controller must be set here as well.
PondRenovationController& RenovationEntry(eng::GameObject& list, const InventoryInfoRef& info,
                                          eng::GameObject& pond, PondRenovationManager& manager) {
  const RenovationEntryLayout& at = kRenovation;
  const int id = info->id();
  eng::GameObject& e =
      ListCard(list, "PondRenovation_" + std::to_string(id), at.height, palette::kWhite);
  PondRenovationController& entry = e.AddComponent<PondRenovationController>();
  entry.inventoryInfo = info;
  entry.fishingAreal = &pond;
  entry.renovationManager = &manager;
  entry.spritePond = &ui::Picture(e, "SpritePond", "", at.pond);
  entry.spriteFish = &ui::Picture(e, "SpriteFish", "", at.fish);
  entry.namePandText = &Bold(LeftAligned(ui::Label(e, "NamePandText", "", at.name, at.font)));
  entry.levelPandText = &ui::Label(e, "LevelPandText", "", at.tier, at.smallFont);

  // The two factors and the arrow hang under one node, so they can be shown or hidden in one step
  // through textInfo. The cycle and the income below are grouped the same way.
  eng::GameObject& factors = ui::Node(e, "TextInfo", at.factors);
  entry.textInfo = &factors;
  entry.xCurrentText = &ui::Label(factors, "XCurrentText", "x1", at.currentFactor, at.font);
  ui::Label(factors, "Arrow", ">", at.arrow, at.font);
  entry.xNextText = &Bold(ui::Label(factors, "XNextText", "x1", at.nextFactor, at.font));

  eng::GameObject& cycle = ui::Node(e, "PandTimer", at.cycle);
  entry.pandTimer = &cycle;
  entry.pandTimerText = &ui::Label(cycle, "PandTimerText", "0s", ui::kFill, at.smallFont);
  entry.textNot =
      &LeftAligned(ui::Label(e, "TextNot", "Collect by hand", at.byHand, at.smallFont, kGreyText))
           .gameObject();
  eng::GameObject& income = ui::Node(e, "TextProfit", at.income);
  entry.textProfit = &income;
  ui::Picture(income, "Coin", "coin_icon", at.incomeCoin);
  entry.priceCurrentText =
      &LeftAligned(ui::Label(income, "PriceCurrentText", "0", at.incomeAmount, at.font));

  eng::Button& buy = ui::MakeButton(e, "PundPurchaseButton", "", at.buy, palette::kGrassDark);
  // The button's built-in label is hidden because the card lays out its own caption and prices on
  // it.
  ui::ButtonLabel(buy).gameObject().SetActive(false);
  eng::Image& buyImage = *buy.gameObject().GetComponent<eng::Image>();
  buyImage.setColor(palette::kWhite);  // the button pictures carry their own colours
  entry.pundPurchaseButton = &buy;
  entry.spriteButton = &buyImage;
  // Picture names for the two looks of the button; the controller also holds the button's image,
  // on which they can be set.
  entry._imageBuy = "button_green";
  entry._imageNot = "button_grey";
  eng::GameObject& b = buy.gameObject();
  // The caption and both prices exist twice at the same place, in the affordable look and, with
  // the Gs names, in the other. The two sets must keep equal positions, or the text would jump
  // when the look changes.
  entry.pundPurchaseText = &ui::NumberLabel(b, "PundPurchaseText", "", at.buyCaption, at.buyFont);
  entry.pundPurchaseTextGs =
      &ui::Label(b, "PundPurchaseTextGs", "", at.buyCaption, at.buyFont, palette::kInk);
  entry.pandCoinText = &Price(b, "PandCoinText", "coin_icon", at.coinPrice, true);
  entry.pandCrystalsText = &Price(b, "PandCrystalsText", "crystal_icon", at.crystalPrice, true);
  entry.pandCoinTextGs = &Price(b, "PandCoinTextGs", "coin_icon", at.coinPrice, false);
  entry.pandCrystalsTextGs =
      &Price(b, "PandCrystalsTextGs", "crystal_icon", at.crystalPrice, false);
  // The click runs long after this function has returned, so it keeps its own Ref to the
  // controller.
  eng::Ref<PondRenovationController> entryRef(entry);
  buy.AddClickAction(entry, "PondRenovationController.UpdatePandLevel",
                     [entryRef] { entryRef->UpdatePandLevel(); });
  // Starts hidden, while the pond's placeholder starts shown. The manager is given both, so it can
  // swap them.
  e.SetActive(false);
  return entry;
}

// This pond's fish detail: its own popup inside the shared detail layer.
ui::Popup FishDetail(FishRenovationController& entry, eng::GameObject& details, int id) {
  // Adds the popup's widgets to the same controller that already runs the list card, so one
  // controller feeds both views of a fish. The entry must therefore exist before this is called.
  const FishEntryLayout& at = kFish;
  ui::Popup popup = ui::MakePopup(details, "FishPopup_" + std::to_string(id), "", at.popup);
  eng::GameObject& c = popup.content;
  // The popup is made with a blank title because the title line doubles as the pond's name.
  entry.namePondTextPopup = &popup.title;
  entry.spriteFishPopup = &ui::Picture(c, "SpriteFishPopup", "", at.picture);
  entry.nameFishTextPopup =
      &Bold(ui::Label(c, "NameFishTextPopup", "", at.detailName, at.detailNameFont));
  entry.levelFishTextPopup =
      &ui::Label(c, "LevelFishTextPopup", "", at.detailLevel, at.detailLevelFont);
  entry.sliderFishPopup = &ui::ProgressBar(c, "SliderFishPopup", at.detailBar, palette::kCrystal);
  eng::Text& about = ui::Label(c, "DescriptionTextPopup", "", at.description, at.font);
  about.wrap = true;
  entry.descriptionTextPopup = &about;
  ui::Label(c, "PriceCaption", "Next level", at.priceCaption, at.font);
  eng::Image& pill =
      ui::Panel(c, "Price", at.pricePill, palette::kInk.WithAlpha(0.8f), at.pillRadius);
  pill.outlineWidth = 0;
  ui::Picture(pill.gameObject(), "Crystal", "crystal_icon", at.pillCrystal);
  entry.priceFishTextPopup = &ui::NumberLabel(pill.gameObject(), "PriceFishTextPopup", "0",
                                              at.pillAmount, at.pillAmountFont);
  ui::Label(c, "ProfitCaption", "Catch", at.profitCaption, at.font);
  entry.profitFishTextPopup =
      &ui::NumberLabel(c, "ProfitFishTextPopup", "x1", at.profit, at.profitFont);
  // The caller needs the root, to show this popup from the card's "?" button.
  return popup;
}

// Builds the card in `list` and its detail popup in `details`, and binds both buttons. Unlike
// RenovationEntry it leaves the card shown; BuildPondLists hides it.
FishRenovationController& FishEntry(eng::GameObject& list, eng::GameObject& details,
                                    const InventoryInfoRef& info) {
  const FishEntryLayout& at = kFish;
  const int id = info->id();
  // Named as its stored key: the entry keeps its fish level under its object's name.
  eng::GameObject& e = ListCard(list, keys::FishLevel(id), at.height, palette::kWhite);
  FishRenovationController& entry = e.AddComponent<FishRenovationController>();
  entry.inventoryInfo = info;
  entry.spriteFish = &ui::Picture(e, "SpriteFish", "", at.fish);
  entry.namePondText = &LeftAligned(ui::Label(e, "NamePondText", "", at.pondName, at.smallFont));
  entry.nameFishText = &Bold(LeftAligned(ui::Label(e, "NameFishText", "", at.fishName, at.font)));
  entry.levelFishText = &ui::Label(e, "LevelFishText", "lv.1", at.level, at.font);
  entry.sliderFishList = &ui::ProgressBar(e, "SliderFishList", at.bar, palette::kCrystal);

  eng::Button& more = ui::MakeButton(e, "InfoButton", "?", at.info, palette::kWater);
  // The button: its caption, and under it the next level's price in crystals, red while the
  // crystals do not cover it ("MAX" without the crystal at the top level).
  eng::Button& buy = ui::MakeButton(e, "RenovationrFishButton", "", at.buy, palette::kGrassDark);
  // Hidden for the same reason as on the renovation card: the caption and price below take its
  // place.
  ui::ButtonLabel(buy).gameObject().SetActive(false);
  ui::NumberLabel(buy.gameObject(), "Caption", "UPGRADE", at.buyCaption, at.buyFont);
  eng::GameObject& price =
      ui::Node(buy.gameObject(), "PriceRow", Anchor::Left, {at.price.x, at.price.y}, kPrice.size);
  entry.priceFishIcon = &ui::Picture(price, "Icon", "crystal_icon", kPrice.icon).gameObject();
  entry.renovationrFishButton = &buy;
  entry.textFishButton =
      &Bold(LeftAligned(ui::NumberLabel(price, "PriceFishText", "0", kPrice.amount, kPrice.font)));
  eng::Ref<FishRenovationController> entryRef(entry);
  buy.AddClickAction(entry, "FishRenovationController.RenovationFish",
                     [entryRef] { entryRef->RenovationFish(); });

  // Made together with the card and not at the first tap, so the popup's fields on the controller
  // are set before the "?" button can be used.
  const ui::Popup popup = FishDetail(entry, details, id);
  eng::Ref<eng::GameObject> layer(details);
  eng::Ref<eng::GameObject> mine(popup.root);
  more.AddClickAction(entry, "FishPopup.Show", [layer, mine, entryRef] {
    // The layer and the popup are separate objects from the card, so the click checks that both
    // still exist before it uses them.
    if (!layer || !mine) return;
    // The details of the different ponds share one layer, so the others are closed first. If the
    // popup of pond 2 was left open and "?" is tapped on pond 3, pond 2's is hidden here and just
    // pond 3's comes up.
    for (std::size_t i = 0; i < layer->childCount(); ++i) layer->child(i).SetActive(false);
    // The layer has to be switched on as well, because a popup under an inactive parent stays
    // invisible.
    layer->SetActive(true);
    mine->SetActive(true);
    // Filled in after it is shown, so the popup opens with the fish's present level and price.
    if (entryRef) entryRef->InitializationFish();
  });
  return entry;
}

// A bar button opens its list's popup.
void OpenOnClick(eng::GameObject& button, eng::GameObject& popup, const std::string& action) {
  // `button` must carry a Button component, since the result of the lookup is used at once. The
  // click holds a Ref to the popup and does nothing if the popup is gone.
  eng::Ref<eng::GameObject> popupRef(popup);
  button.GetComponent<eng::Button>()->AddClickAction(popup, action, [popupRef] {
    if (popupRef) popupRef->SetActive(true);
  });
}

}  // namespace

// `ponds` must hold at least kPondCount objects in id order, as they are picked by position. Both
// bar buttons must already exist, because the notification dots, the hint and the click actions
// are put on them.
PondLists BuildPondLists(eng::GameObject& canvas,
                         const std::vector<eng::Ref<eng::GameObject>>& ponds,
                         eng::GameObject& renovationButton, eng::GameObject& fishButton) {
  const PondContent& content = PondContentOf(canvas.world());
  // The records are looked up by the id itself, whereas `ponds` starts at 0: pond 1 uses
  // inventoryInfo[1] but ponds[0].
  auto record = [&](int id) { return content.inventoryInfo[static_cast<std::size_t>(id)]; };

  // Pond renovation.
  ui::Popup renovation =
      ui::MakePopup(canvas, "PondRenovationPopup", "Renovation", kRenovationPopup);
  StackCards(renovation.content);
  eng::GameObject& holder = ui::Node(canvas, "PondRenovationList", ui::kHolder);
  PondRenovationManager& pondManager = holder.AddComponent<PondRenovationManager>();
  pondManager.pondPopup = &renovation.root;
  // The dot sits on the bar button and not in the popup, so it can be seen while the list is
  // closed.
  pondManager.notifyPoint = &ui::NotificationDot(renovationButton);
  // Each pass adds one element to each of the manager's three vectors, so index id - 1 means the
  // same pond in all of them. Skipping a pond in just one vector would shift the rest.
  for (int id = 1; id <= kPondCount; ++id) {
    eng::GameObject& pond = *ponds[static_cast<std::size_t>(id - 1)];
    pondManager.fishingArealN.push_back(&pond);
    // The placeholder is made right before the pond's entry, so the two are neighbours in the
    // stack. Whichever of them is shown keeps the pond's place in the list.
    pondManager.bgFonPond.push_back(&Placeholder(renovation.content, id));
    pondManager.pondRenovationControllers.push_back(
        &RenovationEntry(renovation.content, record(id), pond, pondManager));
  }
  eng::Image& hint = ui::Panel(renovationButton, "TutorialRenov1", kAutomateHint, palette::kGold,
                               kAutomateHintRadius);
  // The hint is there to be read, so it lets touches through.
  hint.raycastTarget = false;
  ui::Label(hint.gameObject(), "Text", "Automate!", ui::kFill, kAutomateHintFont).bold = true;
  hint.gameObject().SetActive(false);
  pondManager.tutorialRenov1 = &hint.gameObject();
  holder.SetActive(false);  // the pond manager wakes it, so the list is built at scene start

  // Fish renovation.
  ui::Popup fish = ui::MakePopup(canvas, "FishRenovationPopup", "Fish", kFishPopup);
  StackCards(fish.content);
  // Made after the fish popup on the same canvas, so a detail draws over the list it was opened
  // from.
  eng::GameObject& details = ui::Node(canvas, "FishDetails", ui::kFill);
  FishRenovationManager& fishManager =
      ui::Node(canvas, "FishRenovationList", ui::kHolder).AddComponent<FishRenovationManager>();
  // This is the layer of detail popups, not the popup with the list; the pond manager's pondPopup
  // above, by contrast, is the list's own popup.
  fishManager.fishPopup = &details;
  fishManager.notifyPoint = &ui::NotificationDot(fishButton);
  for (int id = 1; id <= kPondCount; ++id) {
    eng::GameObject& pond = *ponds[static_cast<std::size_t>(id - 1)];
    fishManager.fishingArealN.push_back(&pond);
    fishManager.bgFonFish.push_back(&Placeholder(fish.content, id));
    FishRenovationController& entry = FishEntry(fish.content, details, record(id));
    // Leaves the placeholder as the visible one of the pair, as RenovationEntry does for its own
    // card.
    entry.gameObject().SetActive(false);
    fishManager.fishRenovationControllers.push_back(&entry);
  }

  // Opening a list just shows its popup, so filling and refreshing the cards is up to the managers
  // and controllers.
  OpenOnClick(renovationButton, renovation.root, "PondRenovationPopup.Show");
  OpenOnClick(fishButton, fish.root, "FishRenovationPopup.Show");
  return {holder, renovation.root, fish.root};
}

}  // namespace game
