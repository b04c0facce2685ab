#include "game/scenes/task_panel.hpp"

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/horizontal_layout_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/scaling_text.hpp"
#include "game/presentation/claim_feedback.hpp"
#include "game/presentation/panel_animation.hpp"
#include "game/scenes/ui_kit.hpp"
#include "game/tasks/condition_component.hpp"
#include "game/tasks/crystals_reward_task.hpp"
#include "game/tasks/initialize_renovation.hpp"
#include "game/tasks/layout_manager.hpp"
#include "game/tasks/task_coin_collection.hpp"
#include "game/tasks/task_content.hpp"
#include "game/tasks/task_crystals_collection.hpp"
#include "game/tasks/task_fishing_area.hpp"
#include "game/tasks/task_food_opening.hpp"
#include "game/tasks/task_manager_collect.hpp"
#include "game/tasks/task_manager_crystals.hpp"
#include "game/tasks/task_manager_upgrades.hpp"
#include "game/tasks/task_panel_manager.hpp"
#include "game/tasks/task_renovation_manager.hpp"

namespace game {
namespace {

using ui::Anchor;

// Canvas units of the 1080 x 1920 reference. The strip runs from the top bar (170) to 420;
// three cards fill it, each with a two-line title over a row that holds the icon and the bar,
// or the claim button in its place.
struct StripLayout {
  ui::Box strip{Anchor::TopStretch, {0, -170}, {0, 250}};
  eng::RectOffset padding{8, 8, 8, 8};
  float spacing = 10;
};
struct CardLayout {
  ui::Box card{Anchor::Left, {0, 0}, {348, 234}};
  float inset = 10;  // on either side of the title and the row
  ui::Box title{Anchor::TopStretch, {0, -4}, {0, 96}};
  eng::Vec2 titleSize{-2 * inset, title.size.y};
  float titleText = 40;
  ui::Box row{Anchor::BottomStretch, {0, 6}, {0, ui::kMinTouch}};  // the claim button covers it
  eng::Vec2 rowSize{-2 * inset, row.size.y};
  ui::Box icon{Anchor::Left, {0, 0}, {72, 72}};
  ui::Box bar{Anchor::Right, {0, 0}, {card.size.x - 2 * inset - icon.size.x - 8, 62}};
  float barText = 40;
  ui::Box claim{Anchor::Bottom, {0, row.position.y}, {card.size.x - 2 * inset, row.size.y}};
  ui::Box claimLabel{Anchor::Left, {20, 0}, {150, row.size.y}};
  float claimText = 42;
  ui::Box rewardIcon{Anchor::Right, {-96, 0}, {64, 64}};
  ui::Box reward{Anchor::Right, {-8, 0}, {88, row.size.y}};
  float rewardText = 48;
  // The renovation card's bar makes room at its end for the crystal the task pays.
  ui::Box renovationReward{Anchor::Right, {0, 0}, {rewardIcon.size.x - 8, rewardIcon.size.y - 8}};
};
struct BannerLayout {
  ui::Box banner{Anchor::Top, {-1100, -440}, {780, 120}};  // off the left edge, under the strip
  eng::Vec2 shown{0, banner.position.y};
  ui::Box icon{Anchor::Left, {18, 0}, {88, 88}};
  ui::Box text{Anchor::Stretch, {50, 0}, {0, 0}};
  eng::Vec2 textSize{-140, 0};  // clear of the icon
  float textFont = 50;
};
constexpr StripLayout kStrip;
constexpr CardLayout kCard;
constexpr BannerLayout kBanner;

// The widgets of one task card.
struct TaskCard {
  // References to widgets that live on after the card is built; the struct is only a bundle for
  // the wiring. `claim` hangs under `root` and not under `row`, which is why it can show while the
  // row is hidden.
  eng::GameObject& root;
  eng::Text& title;
  eng::Image& icon;
  eng::GameObject& row;  // icon and bar; the managers hide it while a reward waits
  eng::Slider& bar;
  eng::Text& progress;
  eng::Button& claim;
  eng::Text& reward;
};

TaskCard BuildCard(eng::GameObject& panel, const std::string& name, const std::string& title,
                   const std::string& icon, eng::Color barFill) {
  eng::Image& back = ui::Panel(panel, name, kCard.card, palette::kSand);
  eng::GameObject& root = back.gameObject();

  eng::Text& heading = ui::Label(root, "Title", title, kCard.title, kCard.titleText);
  heading.wrap = true;  // regular weight: two lines hold the longest titles
  heading.shrinkToFit = false;
  eng::EnsureRectTransform(heading.gameObject()).setSizeDelta(kCard.titleSize);

  eng::GameObject& row = ui::Node(root, "Progress", kCard.row);
  eng::EnsureRectTransform(row).setSizeDelta(kCard.rowSize);
  eng::Image& picture = ui::Picture(row, "TaskImage", icon, kCard.icon);
  eng::Slider& bar = ui::ProgressBar(row, "ProgressSlider", kCard.bar, barFill);
  eng::Text& progress =
      ui::NumberLabel(bar.gameObject(), "ProgressText", "", ui::kFill, kCard.barText);

  eng::Button& claim = ui::MakeButton(root, "ContinueButton", "", kCard.claim, palette::kGrassDark);
  ui::NumberLabel(claim.gameObject(), "ClaimText", "CLAIM", kCard.claimLabel, kCard.claimText)
      .alignment = eng::TextAlign::Left;
  ui::Picture(claim.gameObject(), "CrystalIcon", "crystal_icon", kCard.rewardIcon);
  eng::Text& reward =
      ui::NumberLabel(claim.gameObject(), "RewardText", "", kCard.reward, kCard.rewardText);
  reward.alignment = eng::TextAlign::Left;
  claim.gameObject().SetActive(false);
  return TaskCard{root, heading, picture, row, bar, progress, claim, reward};
}

// The parts of the panel every card shares.
struct Shared {
  // Refs to two components of the strip and a plain reference to the content. The struct itself
  // lives only while BuildTaskPanel runs, so the click actions copy the refs they need and do not
  // keep the struct.
  eng::Ref<CrystalsRewardTask> reward;
  eng::Ref<ClaimFeedback> feedback;
  const TaskContent& content;
};

// Binds the claim button: the reward flies to the counter, then the element pays it.
template <class Element>
void BindClaim(TaskCard& card, Element& element, const Shared& shared, std::string name) {
  const eng::Ref<Element> target(element);
  const eng::Ref<ClaimFeedback> feedback = shared.feedback;
  const eng::Ref<eng::RectTransform> from(&eng::EnsureRectTransform(card.claim.gameObject()));
  card.claim.AddClickAction(element, std::string(Element::StaticTypeName()) + "." + name,
                            [target, feedback, from] {
                              // Reward() is read before ContinueTasks(), so the amount that flies
                              // belongs to the task being claimed even if that call moves the
                              // component on. The flight is optional: ContinueTasks() runs even
                              // when the feedback or the button's rectangle is gone.
                              if (feedback && from) feedback->Play(target->Reward(), *from);
                              target->ContinueTasks();
                            });
}

template <class Element>
Element& CollectionElement(eng::GameObject& panel, const std::string& name,
                           const std::string& title, const std::string& icon, eng::Color fill,
                           const Shared& shared) {
  // Title and icon stay as built, so only the bar, progress, claim and reward widgets are handed
  // over. The component goes on the card's root, next to a ConditionComponent of its own.
  TaskCard card = BuildCard(panel, name, title, icon, fill);
  Element& element = card.root.AddComponent<Element>();
  element.areaSlider = &card.bar;
  element.progressText = &card.progress;
  element.continueButton = &card.claim;
  element.buttonRewardText = &card.reward;
  element.crystalsRewardTask = shared.reward;
  element.conditionComponent = &card.root.AddComponent<ConditionComponent>();
  BindClaim(card, element, shared, "ContinueTasks");
  return element;
}

// The list managers' common display: title, bar, progress, icon, claim.
template <class Manager>
void WireManager(Manager& manager, TaskCard& card, eng::GameObject& panel, const Shared& shared) {
  // Title and icon are handed over too, since a list manager shows different tasks on the same
  // card. The card's inner row is left to the caller, because each manager type has its own field
  // for it. popupBigTask is the panel with all its cards, not this card.
  manager.crystalsRewardTask = shared.reward;
  manager.progressSlider = &card.bar;
  manager.taskText = &card.title;
  manager.progressText = &card.progress;
  manager.continueButton = &card.claim;
  manager.buttonRewardText = &card.reward;
  manager.taskImage = &card.icon;
  manager.popupBigTask = &panel;
}

template <class Element>
Element& NextPondElement(eng::GameObject& panel, const std::string& name,
                         const PondElementContent& content, const Shared& shared) {
  // The first sprite is only the picture to begin with, but it has to exist: front() on an empty
  // list is undefined.
  TaskCard card = BuildCard(panel, name, "", content.areaSprites.front(), palette::kGold);
  card.progress.gameObject().SetActive(false);  // open or not: the bar says it
  Element& element = card.root.AddComponent<Element>();
  element.nameText = &card.title;
  element.areaImage = &card.icon;
  element.areaSlider = &card.bar;
  element.continueButton = &card.claim;
  element.buttonRewardText = &card.reward;
  element.crystalsRewardTask = shared.reward;
  element.conditionComponent = &card.root.AddComponent<ConditionComponent>();
  element.areaSprites = content.areaSprites;
  element.areaNames = content.areaNames;
  BindClaim(card, element, shared, "ContinueTasks");
  return element;
}

eng::GameObject& TaskRow(eng::GameObject& strip, const std::string& name) {
  eng::GameObject& panel = ui::Node(strip, name, ui::kFill);
  eng::HorizontalLayoutGroup& row = panel.AddComponent<eng::HorizontalLayoutGroup>();
  row.padding = kStrip.padding;
  row.spacing = kStrip.spacing;
  row.childAlignment = eng::ChildAlignment::MiddleCenter;
  panel.AddComponent<LayoutManager>().parent = &panel;
  return panel;
}

// Shown while the next pond is out of reach: coins, upgrades, crystals, renovations.
eng::GameObject& CrystalCollectionPanel(eng::GameObject& strip, const Shared& shared) {
  eng::GameObject& panel = TaskRow(strip, "PanelCrystalCollectionTasks");
  const TaskContent& content = shared.content;

  CollectionElement<TaskCoinCollection>(panel, "CoinTask", "Collect coins", "coin_icon",
                                        palette::kGold, shared);

  TaskCard upgrade = BuildCard(panel, "UpgradeTask", "Upgrade", "product_fish", palette::kWater);
  TaskManagerUpgrades& upgrades = upgrade.root.AddComponent<TaskManagerUpgrades>();
  WireManager(upgrades, upgrade, panel, shared);
  upgrades.popupTaskUpgrades = &upgrade.row;
  upgrades.taskList = MakeTasks(content.upgrades);
  upgrades.conditionComponent = &upgrade.root.AddComponent<ConditionComponent>();
  BindClaim(upgrade, upgrades, shared, "ContinueTasks");

  CollectionElement<TaskCrystalsCollection>(panel, "CrystalTask", "Collect crystals",
                                            "crystal_icon", palette::kCrystal, shared);

  TaskCard renovation = BuildCard(panel, "RenovationTask", "", "pond_icon", palette::kGrass);
  TaskRenovationManager& renovations = renovation.root.AddComponent<TaskRenovationManager>();
  WireManager(renovations, renovation, panel, shared);
  renovations.popupTaskRenovation = &renovation.row;
  {
    // Its bar ends in the crystal the task pays; both show once the lake has made progress.
    eng::RectTransform& bar = renovation.bar.rectTransform();
    bar.setSizeDelta(bar.sizeDelta() - eng::Vec2{kCard.rewardIcon.size.x, 0});
    bar.setAnchoredPosition({-kCard.rewardIcon.size.x, 0});
    renovations.iconRewards =
        &ui::Picture(renovation.row, "IconRewards", "crystal_icon", kCard.renovationReward)
             .gameObject();
  }
  renovations.taskList = MakeTasks(content.renovations);
  renovations.idInventorTask = 1;
  renovations.conditionComponent = &renovation.root.AddComponent<ConditionComponent>();
  renovations.layoutManager = panel.GetComponent<LayoutManager>();
  renovation.root.AddComponent<InitializeRenovation>().taskRenovationManager = &renovations;
  {
    // Once the last lake is renovated the card gives its place to another task.
    const eng::Ref<TaskRenovationManager> manager(renovations);
    const eng::Ref<LayoutManager> layout = renovations.layoutManager;
    const eng::Ref<ClaimFeedback> feedback = shared.feedback;
    const eng::Ref<eng::RectTransform> from(
        &eng::EnsureRectTransform(renovation.claim.gameObject()));
    const int index = renovation.root.siblingIndex();
    renovation.claim.AddClickAction(renovations, "TaskRenovationManager.ContinueTasks", [=] {
      if (feedback && from) feedback->Play(manager->Reward(), *from);
      manager->ContinueTasks();
      if (!manager->conditionComponent->isValid() && layout) layout->DisableElement(index);
    });
  }
  return panel;
}

// Shown while the player can afford the next pond: the pond itself, its dish (the only dish card,
// so that one purchase pays one dish reward), and the list tasks of coins and crystals.
eng::GameObject& LakeOpeningPanel(eng::GameObject& strip, const Shared& shared) {
  eng::GameObject& panel = TaskRow(strip, "PanelLakeOpeningTasks");
  const TaskContent& content = shared.content;

  NextPondElement<TaskFishingArea>(panel, "UnlockLakeTask", content.lakeOpening, shared);

  TaskCard coins = BuildCard(panel, "CoinListTask", "Collect Coins", "coin_icon", palette::kGold);
  TaskManagerCollect& collect = coins.root.AddComponent<TaskManagerCollect>();
  WireManager(collect, coins, panel, shared);
  collect.popupTaskCollect = &coins.row;
  collect.taskList = MakeTasks(content.coins);
  // Nothing feeds the list managers gains: counting them here as well would pay one gain twice,
  // once on the coin card and once by the list's own claim while this panel is hidden.
  BindClaim(coins, collect, shared, "ContinueTasks");

  TaskCard crystals =
      BuildCard(panel, "CrystalListTask", "Collect Crystals", "crystal_icon", palette::kCrystal);
  TaskManagerCrystals& crystalList = crystals.root.AddComponent<TaskManagerCrystals>();
  WireManager(crystalList, crystals, panel, shared);
  crystalList.popupTaskCrystals = &crystals.row;
  crystalList.taskList = MakeTasks(content.crystals);
  BindClaim(crystals, crystalList, shared, "ContinueTasks");

  NextPondElement<TaskFoodOpening>(panel, "DishUnlockTask", content.dishOpening, shared);
  return panel;
}

}  // namespace

void BuildTaskPanel(eng::GameObject& strip, const TaskPanelTargets& targets) {
  ui::Place(strip, kStrip.strip);
  const TaskContent& content = TaskContentOf(strip.world());
  CrystalsRewardTask& reward = strip.AddComponent<CrystalsRewardTask>();
  reward.rewardCrystalsTaskInfo = content.rewardCrystalsTaskInfo;
  ClaimFeedback& feedback = strip.AddComponent<ClaimFeedback>();
  feedback.layer = &targets.floatingLayer;
  feedback.crystalsCounter = &targets.crystalsCounter;
  feedback.crystalsPulse = targets.crystalsPulse;
  const Shared shared{reward, feedback, content};

  TaskPanelManager& switcher = strip.AddComponent<TaskPanelManager>();
  switcher.panelCrystalCollectionTasks = &CrystalCollectionPanel(strip, shared);
  switcher.panelLakeOpeningTasks = &LakeOpeningPanel(strip, shared);
}

void BuildTaskBanner(eng::GameObject& canvas) {
  eng::Image& back = ui::Panel(canvas, "PanelTask", kBanner.banner, palette::kInk.WithAlpha(0.9f),
                               kBanner.banner.size.y / 2);
  back.raycastTarget = false;  // it never takes a tap meant for what lies under it
  back.outlineColor = palette::kGold;
  ui::Picture(back.gameObject(), "Done", "task_done", kBanner.icon);
  eng::Text& text =
      ui::NumberLabel(back.gameObject(), "TaskPanelText", "", kBanner.text, kBanner.textFont);
  eng::EnsureRectTransform(text.gameObject()).setSizeDelta(kBanner.textSize);
  PanelAnimation& animation = back.gameObject().AddComponent<PanelAnimation>();
  animation.panel = &back.rectTransform();
  animation.taskPanelText = &text;
  animation.targetPosition = kBanner.shown;
}

}  // namespace game
