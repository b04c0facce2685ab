#include "game/scenes/restaurant_menu.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/restaurant/food_controller.hpp"
#include "game/restaurant/food_manager.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/restaurant/restaurant_profit.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {
namespace {

using ui::Anchor;

struct MenuLayout {
  eng::Vec2 panel{1010, 1600};
  int columns = 3;
  eng::Vec2 card{300, 428};
  eng::Vec2 gap{31, 14};
  float gridTop = -112;  // below the profit line
  // The profit line over the grid: the hint or its title on the left, the profit on the right.
  ui::Box profitTitle{Anchor::TopLeft, {0, 0}, {600, 70}};
  float profitTitleFont = 40;
  ui::Box profitIcon{Anchor::TopRight, {-280, 0}, {70, 70}};
  ui::Box profit{Anchor::TopRight, {0, 0}, {270, 70}};
  float profitFont = 48;
};
constexpr MenuLayout kMenu;

// A dish's card, from its top: the picture and the factor, the name, the requirements (or, once
// they are hidden, "On the menu"), and the buy button at the bottom.
struct CardLayout {
  ui::Box picture{Anchor::Top, {0, -8}, {124, 124}};
  ui::Box factor{Anchor::TopLeft, {14, -10}, {100, 60}};
  float factorFont = 48;
  ui::Box name{Anchor::Top, {0, -134}, {284, 52}};
  float textFont = 40;
  ui::Box onTheMenu{Anchor::Top, {0, -188 - 26}, {284, 56}};
  ui::Box needs{Anchor::Top, {0, -188}, {284, 104}};
  float needsRadius = 20;
  ui::Box fishIcon{Anchor::Top, {-34, -2}, {54, 54}};
  ui::Box starIcon{Anchor::Top, {34, -2}, {54, 54}};
  ui::Box level{Anchor::Stretch, {0, -2}, {0, 0}};
  float levelFont = 32;
  ui::Box pondName{Anchor::Bottom, {0, 2}, {284 - 12, 48}};
  float pondNameFont = 36;
  ui::Box buy{Anchor::Bottom, {0, 12}, {264, 120}};  // a full touch target
  ui::Box buyIcon{Anchor::Left, {12, 0}, {64, 64}};
  ui::Box price{Anchor::Right, {-12, 0}, {170, 80}};
  float priceFont = 48;
};
constexpr CardLayout kCard;

constexpr const char* kImageBuy = "button_green";
constexpr const char* kImageNot = "button_grey";

// Fills the grid row by row from its top left, with y falling downwards. Index 4 gives column 1,
// row 1, which is (331, -112 - 442) = (331, -554).
eng::Vec2 CardPosition(std::size_t index) {
  const auto column = static_cast<float>(index % static_cast<std::size_t>(kMenu.columns));
  const auto row = static_cast<float>(index / static_cast<std::size_t>(kMenu.columns));
  return {column * (kMenu.card.x + kMenu.gap.x),
          kMenu.gridTop - row * (kMenu.card.y + kMenu.gap.y)};
}

FoodController& BuildCard(eng::GameObject& grid, const FoodInfoRef& food, std::size_t index) {
  const CardLayout& at = kCard;
  // Named after the dish, so the runner finds "Kingfish_Steak".
  eng::Image& back = ui::Panel(grid, std::string(EnumName(food->_foodName)),
                               {Anchor::TopLeft, CardPosition(index), kMenu.card}, palette::kWhite);
  back.raycastTarget = false;
  eng::GameObject& cardObject = back.gameObject();
  auto& card = cardObject.AddComponent<FoodController>();
  card.foodInfo = food;
  card._imageBuy = kImageBuy;
  card._imageNot = kImageNot;

  card.foodSprite = ui::Picture(cardObject, "FoodSprite", food->spriteFood(), at.picture);
  eng::Text& factor = ui::NumberLabel(cardObject, "XCurrentText", "x1", at.factor, at.factorFont);
  factor.alignment = eng::TextAlign::Left;
  factor.setColor(palette::kGold);
  card.xCurrentText = factor;
  eng::Text& name = ui::Label(cardObject, "FoodName", "", at.name, at.textFont);
  name.bold = true;
  card.foodName = name;

  // Under the requirements, seen once they are hidden: the dish is bought.
  ui::Label(cardObject, "OnTheMenu", "On the menu", at.onTheMenu, at.textFont, palette::kGrassDark)
      .bold = true;
  // What unlocks the dish: its pond and the restaurant level (grey until reached), and the pond
  // to open.
  eng::Image& needs =
      ui::Panel(cardObject, "NeededBlock", at.needs, palette::kSand, at.needsRadius);
  needs.outlineWidth = 0;
  needs.raycastTarget = false;
  card.neededBlock = needs.gameObject();
  card.fishIcon = ui::Picture(needs.gameObject(), "FishIcon", food->iconFishGs(), at.fishIcon);
  eng::Image& star = ui::Picture(needs.gameObject(), "StarIcon", food->iconStarGs(), at.starIcon);
  card.starIcon = star;
  card.levelRest = ui::NumberLabel(star.gameObject(), "LevelRest", "1", at.level, at.levelFont);
  card.pondName = ui::Label(needs.gameObject(), "PondName", "", at.pondName, at.pondNameFont);

  eng::Button& buy =
      ui::MakeButton(cardObject, "FoodPurchaseButton", "", at.buy, palette::kGrassDark);
  eng::Image& buyImage = *buy.GetComponent<eng::Image>();
  buyImage.sprite = kImageNot;
  buyImage.setColor(palette::kWhite);  // the sprites carry their own colours
  card.spriteButton = buyImage;
  card.foodPurchaseButton = buy;
  ui::Picture(buy.gameObject(), "Crystal", "crystal_icon", at.buyIcon);
  eng::Text& price = ui::ButtonLabel(buy);
  // The card as authored; a bought dish's card keeps it, the others refresh it.
  price.setText(food->id() == 1 ? "FREE" : NumberFormatter::FormatBigNumber(food->priceFood()));
  price.fontSize = at.priceFont;
  ui::Place(price.gameObject(), at.price);
  card.priceFoodButtonText = price;
  eng::Ref<FoodController> cardRef(card);
  buy.AddClickAction(card, "FoodController.PurchaseFood", [cardRef] { cardRef->PurchaseFood(); });
  return card;
}

}  // namespace

FoodManager& BuildRestaurantMenu(eng::GameObject& canvas, eng::Button& menuButton,
                                 ScreenScroll& scroll, RestaurantProfit& profit) {
  const RestaurantContent& content = LoadRestaurantContent(canvas.world());
  ui::Popup popup = ui::MakePopup(canvas, "MenuPopup", "Menu", kMenu.panel);

  // The profit of a cycle: a hint until the tutorial is past its menu steps, then its title.
  eng::Text& hint = ui::Label(popup.content, "ProfitTitleStart", "Every dish multiplies the profit",
                              kMenu.profitTitle, kMenu.profitTitleFont);
  hint.alignment = eng::TextAlign::Left;
  eng::Text& title = ui::Label(popup.content, "ProfitTitle", "Profit per cycle", kMenu.profitTitle,
                               kMenu.profitTitleFont);
  title.alignment = eng::TextAlign::Left;
  title.bold = true;
  title.gameObject().SetActive(false);
  ui::Picture(popup.content, "Crystal", "crystal_icon", kMenu.profitIcon);
  eng::Text& profitText = ui::NumberLabel(popup.content, "ProfitCoinUIText", "0 / 1min",
                                          kMenu.profit, kMenu.profitFont);
  profitText.alignment = eng::TextAlign::Left;
  profit.profitCoinUIText = profitText;

  // The menu stays active with its button, so the dot follows the game while the popup is shut.
  auto& manager = menuButton.gameObject().AddComponent<FoodManager>();
  manager.profitTitleStart = hint.gameObject();
  manager.profitTitle = title.gameObject();
  manager.notifyPoint = ui::NotificationDot(menuButton.gameObject());
  eng::GameObject& grid = ui::Node(popup.content, "Dishes", ui::kFill);
  for (std::size_t i = 0; i < content.foodInfo.size(); ++i) {
    FoodController& card = BuildCard(grid, content.foodInfo[i], i);
    card.foodManager = manager;
    card.screenScroll = scroll;
    manager.foodController.emplace_back(card);
  }

  eng::Ref<eng::GameObject> root(popup.root);
  menuButton.AddClickAction(popup.root, "MenuPopup.Show", [root] {
    if (root) root->SetActive(true);
  });
  return manager;
}

}  // namespace game
