#include "game/scenes/pond_lists.hpp"

#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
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

constexpr float kEntryWidth = 940;
constexpr float kRenovationEntryHeight = 236;
constexpr float kFishEntryHeight = 220;
constexpr float kGap = 14;
constexpr eng::Color kLocked = eng::Color(0.55f, 0.58f, 0.62f, 1);
constexpr eng::Color kGreyText = eng::Color(0.45f, 0.47f, 0.5f, 1);

eng::Vec2 Slot(int index, float height) {
  return {0, -static_cast<float>(index) * (height + kGap)};
}

eng::GameObject& Placeholder(eng::GameObject& list, int id, float height) {
  eng::Image& card = ui::Panel(list, "Locked_" + std::to_string(id), Anchor::Top,
                               Slot(id - 1, height), {kEntryWidth, height}, kLocked);
  ui::Label(card.gameObject(), "Text", "Pond " + std::to_string(id) + " - buy it first",
            Anchor::Stretch, {0, 0}, {}, 44, palette::kWhite)
      .bold = true;
  return card.gameObject();
}

eng::Text& Price(eng::GameObject& parent, const std::string& name, const std::string& icon,
                 eng::Vec2 position, bool enabledLook) {
  eng::GameObject& row = ui::Node(parent, name + "Row", Anchor::Left, position, {230, 60});
  ui::Picture(row, "Icon", icon, Anchor::Left, {0, 0}, {54, 54});
  eng::Text& text =
      enabledLook
          ? ui::NumberLabel(row, name, "0", Anchor::Left, {62, 0}, {168, 60}, 44)
          : ui::Label(row, name, "0", Anchor::Left, {62, 0}, {168, 60}, 44, palette::kAlert);
  text.alignment = eng::TextAlign::Left;
  text.bold = true;  // the disabled look: the price the player cannot pay yet, in red
  return text;
}

PondRenovationController& RenovationEntry(eng::GameObject& list, const InventoryInfoRef& info,
                                          eng::GameObject& pond, PondRenovationManager& manager) {
  const int id = info->id();
  eng::Image& card = ui::Panel(list, "PondRenovation_" + std::to_string(id), Anchor::Top,
                               Slot(id - 1, kRenovationEntryHeight),
                               {kEntryWidth, kRenovationEntryHeight}, palette::kWhite);
  eng::GameObject& e = card.gameObject();
  PondRenovationController& entry = e.AddComponent<PondRenovationController>();
  entry.inventoryInfo = info;
  entry.fishingAreal = &pond;
  entry.renovationManager = &manager;
  entry.spritePond = &ui::Picture(e, "SpritePond", "", Anchor::Left, {14, 0}, {170, 170});
  entry.spriteFish = &ui::Picture(e, "SpriteFish", "", Anchor::Left, {110, -40}, {90, 90});

  eng::Text& name = ui::Label(e, "NamePandText", "", Anchor::TopLeft, {210, -12}, {340, 56}, 44);
  name.bold = true;
  name.alignment = eng::TextAlign::Left;
  entry.namePandText = &name;
  eng::Text& tier = ui::Label(e, "LevelPandText", "", Anchor::TopLeft, {556, -12}, {150, 56}, 40);
  entry.levelPandText = &tier;

  eng::GameObject& info1 = ui::Node(e, "TextInfo", Anchor::TopLeft, {210, -74}, {340, 56});
  entry.textInfo = &info1;
  entry.xCurrentText = &ui::Label(info1, "XCurrentText", "x1", Anchor::Left, {0, 0}, {120, 56}, 44);
  ui::Label(info1, "Arrow", ">", Anchor::Left, {120, 0}, {60, 56}, 44);
  entry.xNextText = &ui::Label(info1, "XNextText", "x1", Anchor::Left, {180, 0}, {120, 56}, 44);
  entry.xNextText->bold = true;

  eng::GameObject& timer = ui::Node(e, "PandTimer", Anchor::TopLeft, {556, -74}, {150, 56});
  entry.pandTimer = &timer;
  entry.pandTimerText = &ui::Label(timer, "PandTimerText", "0s", Anchor::Stretch, {0, 0}, {}, 40);

  eng::Text& manual = ui::Label(e, "TextNot", "Collect by hand", Anchor::TopLeft, {210, -74},
                                {400, 56}, 40, kGreyText);
  manual.alignment = eng::TextAlign::Left;
  entry.textNot = &manual.gameObject();
  eng::GameObject& profit = ui::Node(e, "TextProfit", Anchor::TopLeft, {210, -136}, {340, 56});
  entry.textProfit = &profit;
  ui::Picture(profit, "Coin", "coin_icon", Anchor::Left, {0, 0}, {50, 50});
  eng::Text& current =
      ui::Label(profit, "PriceCurrentText", "0", Anchor::Left, {58, 0}, {280, 56}, 44);
  current.alignment = eng::TextAlign::Left;
  entry.priceCurrentText = &current;

  eng::Button& buy = ui::MakeButton(e, "PundPurchaseButton", "", Anchor::Right, {-14, 0},
                                    {230, 204}, palette::kGrassDark);
  ui::ButtonLabel(buy).gameObject().SetActive(false);
  eng::Image& buyImage = *buy.gameObject().GetComponent<eng::Image>();
  buyImage.setColor(palette::kWhite);  // the button pictures carry their own colours
  entry.pundPurchaseButton = &buy;
  entry.spriteButton = &buyImage;
  entry._imageBuy = "button_green";
  entry._imageNot = "button_grey";
  eng::GameObject& b = buy.gameObject();
  entry.pundPurchaseText =
      &ui::NumberLabel(b, "PundPurchaseText", "", Anchor::Top, {0, -10}, {220, 60}, 34);
  entry.pundPurchaseTextGs =
      &ui::Label(b, "PundPurchaseTextGs", "", Anchor::Top, {0, -10}, {220, 60}, 34, palette::kInk);
  entry.pandCoinText = &Price(b, "PandCoinText", "coin_icon", {8, -10}, true);
  entry.pandCrystalsText = &Price(b, "PandCrystalsText", "crystal_icon", {8, -70}, true);
  entry.pandCoinTextGs = &Price(b, "PandCoinTextGs", "coin_icon", {8, -10}, false);
  entry.pandCrystalsTextGs = &Price(b, "PandCrystalsTextGs", "crystal_icon", {8, -70}, false);
  eng::Ref<PondRenovationController> entryRef(entry);
  buy.AddClickAction(entry, "PondRenovationController.UpdatePandLevel",
                     [entryRef] { entryRef->UpdatePandLevel(); });
  e.SetActive(false);
  return entry;
}

struct FishEntryParts {
  FishRenovationController& entry;
};

FishRenovationController& FishEntry(eng::GameObject& list, eng::GameObject& details,
                                    const InventoryInfoRef& info) {
  const int id = info->id();
  eng::Image& card =
      ui::Panel(list, "FishRenovation_" + std::to_string(id), Anchor::Top,
                Slot(id - 1, kFishEntryHeight), {kEntryWidth, kFishEntryHeight}, palette::kWhite);
  eng::GameObject& e = card.gameObject();
  FishRenovationController& entry = e.AddComponent<FishRenovationController>();
  entry.inventoryInfo = info;
  entry.spriteFish = &ui::Picture(e, "SpriteFish", "", Anchor::Left, {14, 0}, {170, 170});
  eng::Text& pond = ui::Label(e, "NamePondText", "", Anchor::TopLeft, {200, -14}, {200, 56}, 40);
  pond.alignment = eng::TextAlign::Left;
  entry.namePondText = &pond;
  eng::Text& fish = ui::Label(e, "NameFishText", "", Anchor::TopLeft, {200, -70}, {260, 56}, 44);
  fish.bold = true;
  fish.alignment = eng::TextAlign::Left;
  entry.nameFishText = &fish;
  entry.levelFishText =
      &ui::Label(e, "LevelFishText", "lv.1", Anchor::TopLeft, {440, -70}, {130, 56}, 44);
  entry.sliderFishList = &ui::ProgressBar(e, "SliderFishList", Anchor::BottomLeft, {200, 30},
                                          {370, 40}, palette::kCrystal);

  eng::Button& more = ui::MakeButton(e, "InfoButton", "?", Anchor::Right, {-270, 0},
                                     {ui::kMinTouch, ui::kMinTouch}, palette::kWater);
  eng::Button& buy = ui::MakeButton(e, "RenovationrFishButton", "UPGRADE", Anchor::Right, {-14, 0},
                                    {230, 150}, palette::kGrassDark);
  entry.renovationrFishButton = &buy;
  entry.textFishButton = &ui::ButtonLabel(buy);
  eng::Ref<FishRenovationController> entryRef(entry);
  buy.AddClickAction(entry, "FishRenovationController.RenovationFish",
                     [entryRef] { entryRef->RenovationFish(); });

  // This pond's detail: its own popup inside the shared detail layer.
  ui::Popup popup = ui::MakePopup(details, "FishPopup_" + std::to_string(id), "", {900, 1000});
  eng::GameObject& c = popup.content;
  entry.namePondTextPopup = &popup.title;
  entry.spriteFishPopup = &ui::Picture(c, "SpriteFishPopup", "", Anchor::Top, {0, 0}, {260, 260});
  entry.nameFishTextPopup =
      &ui::Label(c, "NameFishTextPopup", "", Anchor::Top, {-120, -270}, {360, 64}, 52);
  entry.nameFishTextPopup->bold = true;
  entry.levelFishTextPopup =
      &ui::Label(c, "LevelFishTextPopup", "", Anchor::Top, {220, -270}, {200, 64}, 48);
  entry.sliderFishPopup =
      &ui::ProgressBar(c, "SliderFishPopup", Anchor::Top, {0, -350}, {700, 44}, palette::kCrystal);
  eng::Text& about =
      ui::Label(c, "DescriptionTextPopup", "", Anchor::Top, {0, -420}, {780, 180}, 44);
  about.wrap = true;
  entry.descriptionTextPopup = &about;
  ui::Label(c, "PriceCaption", "Next level", Anchor::Top, {-200, -620}, {320, 60}, 44);
  eng::Image& pill = ui::Panel(c, "Price", Anchor::Top, {-200, -690}, {320, 96},
                               palette::kInk.WithAlpha(0.8f), 48);
  pill.outlineWidth = 0;
  ui::Picture(pill.gameObject(), "Crystal", "crystal_icon", Anchor::Left, {10, 0}, {76, 76});
  entry.priceFishTextPopup = &ui::NumberLabel(pill.gameObject(), "PriceFishTextPopup", "0",
                                              Anchor::Left, {96, 0}, {210, 90}, 52);
  ui::Label(c, "ProfitCaption", "Catch", Anchor::Top, {200, -620}, {320, 60}, 44);
  entry.profitFishTextPopup =
      &ui::NumberLabel(c, "ProfitFishTextPopup", "x1", Anchor::Top, {200, -690}, {320, 96}, 60);

  eng::Ref<eng::GameObject> layer(details);
  eng::Ref<eng::GameObject> mine(popup.root);
  more.AddClickAction(entry, "FishPopup.Show", [layer, mine, entryRef] {
    if (!layer || !mine) return;
    for (std::size_t i = 0; i < layer->childCount(); ++i) layer->child(i).SetActive(false);
    layer->SetActive(true);
    mine->SetActive(true);
    if (entryRef) entryRef->InitializationFish();
  });
  return entry;
}

}  // namespace

PondLists BuildPondLists(eng::GameObject& canvas,
                         const std::vector<eng::Ref<eng::GameObject>>& ponds,
                         eng::GameObject& renovationButton, eng::GameObject& fishButton) {
  const PondContent& content = PondContentOf(canvas.world());

  // Pond renovation.
  ui::Popup renovation = ui::MakePopup(canvas, "PondRenovationPopup", "Renovation", {1000, 1760});
  eng::GameObject& holder = ui::Node(canvas, "PondRenovationList", Anchor::Center, {0, 0}, {0, 0});
  PondRenovationManager& pondManager = holder.AddComponent<PondRenovationManager>();
  pondManager.pondPopup = &renovation.root;
  pondManager.notifyPoint = &ui::NotificationDot(renovationButton);
  for (int id = 1; id <= kPondCount; ++id) {
    eng::GameObject& pond = *ponds[static_cast<std::size_t>(id - 1)];
    pondManager.fishingArealN.push_back(&pond);
    pondManager.bgFonPond.push_back(&Placeholder(renovation.content, id, kRenovationEntryHeight));
    pondManager.pondRenovationControllers.push_back(
        &RenovationEntry(renovation.content, content.inventoryInfo[static_cast<std::size_t>(id)],
                         pond, pondManager));
  }
  eng::Image& hint = ui::Panel(renovationButton, "TutorialRenov1", Anchor::Top, {0, 150}, {300, 90},
                               palette::kGold, 45);
  hint.raycastTarget = false;
  ui::Label(hint.gameObject(), "Text", "Automate!", Anchor::Stretch, {0, 0}, {}, 44).bold = true;
  hint.gameObject().SetActive(false);
  pondManager.tutorialRenov1 = &hint.gameObject();
  holder.SetActive(false);  // the pond manager wakes it, so the list is built at scene start

  // Fish renovation.
  ui::Popup fish = ui::MakePopup(canvas, "FishRenovationPopup", "Fish", {1000, 1640});
  eng::GameObject& details = ui::Node(canvas, "FishDetails", Anchor::Stretch, {0, 0}, {0, 0});
  FishRenovationManager& fishManager =
      ui::Node(canvas, "FishRenovationList", Anchor::Center, {0, 0}, {0, 0})
          .AddComponent<FishRenovationManager>();
  fishManager.fishPopup = &details;
  fishManager.notifyPoint = &ui::NotificationDot(fishButton);
  for (int id = 1; id <= kPondCount; ++id) {
    eng::GameObject& pond = *ponds[static_cast<std::size_t>(id - 1)];
    fishManager.fishingArealN.push_back(&pond);
    fishManager.bgFonFish.push_back(&Placeholder(fish.content, id, kFishEntryHeight));
    FishRenovationController& entry =
        FishEntry(fish.content, details, content.inventoryInfo[static_cast<std::size_t>(id)]);
    entry.gameObject().SetActive(false);
    fishManager.fishRenovationControllers.push_back(&entry);
  }

  eng::Ref<eng::GameObject> renovationRef(renovation.root);
  renovationButton.GetComponent<eng::Button>()->AddClickAction(
      renovation.root, "PondRenovationPopup.Show", [renovationRef] {
        if (renovationRef) renovationRef->SetActive(true);
      });
  eng::Ref<eng::GameObject> fishRef(fish.root);
  fishButton.GetComponent<eng::Button>()->AddClickAction(fish.root, "FishRenovationPopup.Show",
                                                         [fishRef] {
                                                           if (fishRef) fishRef->SetActive(true);
                                                         });
  return {holder, renovation.root, fish.root};
}

}  // namespace game
