#include "game/scenes/pond_tutorial.hpp"

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/scenes/tutorial_layer.hpp"
#include "game/tutorial/find_named.hpp"
#include "game/tutorial/tutorial_manager.hpp"
#include "game/tutorial/tutorial_pointer.hpp"
#include "game/tutorial/tutorial_renov.hpp"

namespace game {
namespace {

// The controls of the scene that the pointers name.
constexpr const char* kPond1 = "FishingAreaI_1";
constexpr const char* kBuy = "#Inventory_1/InventoryStart/BuyPopup/Panel/StartPurchase";
constexpr const char* kCollect = "#Inventory_1/InventoryFinish/CoinButton";
constexpr const char* kUpgrade = "#Inventory_1/InventoryFinish/UpdatePurchase";
constexpr const char* kCycle = "#Inventory_1/InventoryFinish/SliderInventory";
constexpr const char* kToRestaurant = "RestaurantButton";
constexpr const char* kRestaurantReady = "OpenInRestaurant";
constexpr const char* kRenovate = "ButtonRenovation";
constexpr const char* kAutomate = "PondRenovation_1/PundPurchaseButton";
constexpr const char* kAtLevelZero = "PondRenovation_1/TextNot";  // shown until pond 1 is automated
constexpr const char* kCloseList = "PondRenovationPopup/Panel/Close";

constexpr int kPointerCount = 10;

// What each step's pointer points at, first stop first.
std::vector<PointerStop> StopsOf(int step) {
  if (step == 0) {
    // Every coin gained fills the restaurant's opening bar: buy the stand, collect and upgrade
    // until it is full, then go and open it.
    return {
        {.target = kToRestaurant, .when = kRestaurantReady, .caption = "The restaurant can open!"},
        {.target = kBuy, .caption = "Buy the stand"},
        {.target = kPond1},
        {.target = kCollect, .caption = "Collect the coins", .dims = false},
        {.target = kUpgrade, .caption = "Upgrade to earn more", .dims = false},
        {.target = kCycle, .caption = "The catch is coming", .dims = false},
        // Another pond's popup lies over all of these.
        {.caption = "Close this to go on", .closesPopup = true},
    };
  }
  if (step == 8) return {{.target = kRenovate, .caption = "Renovate your ponds"}};
  if (step == 9) {
    return {
        {.target = kAutomate, .when = kAtLevelZero, .caption = "Automate pond 1"},
        {.target = kCloseList, .caption = "Come back when you can"},
        {.target = kRenovate, .dims = false},
    };
  }
  // Steps 1 to 7 go on in the restaurant.
  return {{.target = kToRestaurant, .caption = "On to the restaurant!"}};
}

}  // namespace

void BuildPondTutorial(eng::World& world, const PondTutorialParts& parts) {
  eng::GameObject& layer = BuildTutorialLayer(world);
  eng::GameObject& object = world.CreateObject("TutorialManager");
  auto& manager = object.AddComponent<TutorialManager>();
  for (int step = 0; step < kPointerCount; ++step)
    manager.pointers.emplace_back(BuildPointer(layer, step, StopsOf(step)).gameObject());
  // After the pointers, so that pointer 0's dimming lies under it.
  manager.tutorialTap =
      BuildHint(layer, "TutorialTap", {.target = kPond1, .caption = "Welcome! Tap the pond"})
          .gameObject();
  manager.buttonPondMerge = parts.renovation.gameObject();
  manager.buttonMenuMerge = parts.fish.gameObject();
  manager.screenScroll = parts.scroll;

  LeadsToStep(parts.renovation, 9);
  for (const char* name : {kAutomate, kCloseList}) {
    if (eng::GameObject* control = FindNamed(world, name)) {
      if (auto* button = control->GetComponent<eng::Button>()) LeadsToStep(*button, 10);
    }
  }

  // The renovation list opened with coins to spare rings the button that automates pond 1 (the
  // bar's Renovate button already says "Automate!").
  if (eng::GameObject* list = world.Find("PondRenovationPopup")) {
    auto& hint = list->AddComponent<TutorialRenov>();
    hint.tutorialRenov2 =
        BuildHint(layer, "TutorialRenov2", {.target = kAutomate, .when = kAtLevelZero})
            .gameObject();
  }
}

}  // namespace game
