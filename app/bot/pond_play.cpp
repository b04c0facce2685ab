/*
 * Makes one move at the ponds per call. Move tries its steps in a fixed order and stops at the
 * first that reports success, so the order is the bot's priority and upgrading gets its turn only
 * when the rest did nothing. Panels and buttons are looked up in the world afresh by each step,
 * and nothing found is kept between calls. They are touched only through the hand. A step that
 * returns false may still have moved the view or tapped something.
 */
#include "app/bot/pond_play.hpp"

#include <string>

#include "app/bot/bot_eyes.hpp"
#include "app/bot/bot_hand.hpp"
#include "app/bot/bot_journal.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "game/common/stored_keys.hpp"
#include "game/ponds/fish_renovation_manager.hpp"
#include "game/ponds/fishing_areal_controller.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/ponds/inventory_start.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/ponds/pond_renovation_manager.hpp"
#include "game/ponds/timer_action.hpp"
#include "game/shop/tip_coin_controller.hpp"

namespace app {
namespace {

// How long the upgrade button is held: long enough for a few upgrades, short enough that the
// other stands' cycles are collected on time.
constexpr double kUpgradeHold = 0.45;

// Panels are found by tag, "Inventory_3" for pond 3. The result is null when there is no such
// panel or it lacks the component, so callers check it.
game::InventoryController* Stand(eng::World& world, int id) {
  eng::GameObject* panel = world.FindWithTag("Inventory_" + std::to_string(id));
  return panel ? panel->GetComponent<game::InventoryController>() : nullptr;
}

eng::GameObject* Pond(eng::World& world, int id) {
  return world.Find(game::keys::PondOpen(id));
}

}  // namespace

bool PondPlay::Move() {
  return CollectCycle() || ClaimTask() || BuyPond() || Renovate() || RaiseFish() || PickUpTip() ||
         Upgrade();
}

// Collects from the first stand, in id order, whose coin button shows and takes the tap. The pond
// is brought into view first, because the panel hangs below it.
bool PondPlay::CollectCycle() {
  eng::World& world = hand_.world();
  for (int id = 1; id <= game::kPondCount; ++id) {
    game::InventoryController* stand = Stand(world, id);
    if (!stand || stand->counter() == 0 || !stand->timerAction) continue;
    eng::GameObject* coin = stand->timerAction->coinButton.get();
    if (!eyes::Shown(coin)) continue;
    if (eng::GameObject* pond = Pond(world, id)) hand_.ShowBelow(*pond, eyes::kPanelBelowPond);
    // A tap that fails moves on to the next pond instead of ending the scan.
    if (hand_.Tap(*coin)) return true;
  }
  return false;
}

bool PondPlay::ClaimTask() {
  eng::GameObject* claim = eyes::UsableNamed(hand_.world(), "ContinueButton");
  if (!claim) return false;
  // The card's name says which task it was.
  const std::string task = claim->parent() ? claim->parent()->name() : "task";
  // The task's name was copied before this tap, so the journal entry does not depend on the card
  // outliving the claim.
  if (!hand_.Tap(*claim)) return false;
  journal_.Note(hand_.elapsed(), MilestoneKind::Claim, task + " claimed");
  return true;
}

// Buying takes two taps, one on the closed pond and one on the purchase button this brings up.
// Only the second counts as a move, so when no purchase can be made Move goes on to its next step.
bool PondPlay::BuyPond() {
  eng::World& world = hand_.world();
  for (int id = 1; id <= game::kPondCount; ++id) {
    eng::GameObject* pond = Pond(world, id);
    auto* area = pond ? pond->GetComponent<game::FishingArealController>() : nullptr;
    if (!area || !eyes::Shown(area->closeArea.get()) || !eyes::Shown(area->buttonUpgradeArea.get()))
      continue;
    hand_.Show(*pond);
    if (!hand_.Tap(*pond)) continue;
    game::InventoryController* stand = Stand(world, id);
    auto* popup = stand && stand->inventoryStart
                      ? stand->inventoryStart->GetComponent<game::InventoryStart>()
                      : nullptr;
    // When the popup linked from the stand is absent or its button cannot be used, the search goes
    // through the stand's own children instead.
    if (!popup || !eyes::Usable(popup->startPurchase.get())) {
      popup =
          stand ? stand->gameObject().GetComponentInChildren<game::InventoryStart>(true) : nullptr;
    }
    // Checked again because the fallback search may also have found nothing, or a button that
    // cannot be used.
    if (popup && eyes::Usable(popup->startPurchase.get()) &&
        hand_.Tap(popup->startPurchase->gameObject()))
      return true;
  }
  return false;
}

bool PondPlay::BuyFromList(const char* barButton, const char* buy, const char* close) {
  eng::World& world = hand_.world();
  eng::GameObject* open = eyes::UsableNamed(world, barButton);
  if (!open || !hand_.Tap(*open)) return false;
  // Gives the list a frame to answer the tap before its buttons are looked up.
  hand_.Frames(1);
  bool bought = false;
  // The later ponds first: their steps are worth the most.
  for (int round = 0; round < 12; ++round) {
    // Looked up anew each round, since a purchase can change which buttons show and which are
    // usable. The round limit keeps the loop finite.
    std::vector<eng::GameObject*> buttons = eyes::ShownNamed(world, buy);
    eng::GameObject* chosen = nullptr;
    // Walks from the back: with usable buttons at positions 0, 1 and 3 it takes 3. This relies on
    // the buttons being listed in pond order.
    for (auto it = buttons.rbegin(); it != buttons.rend() && !chosen; ++it)
      if (eyes::Usable(*it)) chosen = *it;
    if (!chosen || !hand_.Tap(*chosen)) break;
    bought = true;
    hand_.Frames(1);
  }
  // Reached however the loop ended, even with nothing bought, so the open list does not stay in
  // the way of the next move.
  if (eng::GameObject* closeButton = eyes::Find(world, close)) {
    if (eyes::Usable(closeButton)) hand_.Tap(*closeButton);
  }
  return bought;
}

// The notify point is checked first so that the list is not opened and closed on every move for
// nothing.
bool PondPlay::Renovate() {
  auto* list = hand_.world().FindObjectOfType<game::PondRenovationManager>(true);
  if (!list || !eyes::Shown(list->notifyPoint.get())) return false;
  return BuyFromList("ButtonRenovation", "PundPurchaseButton", "PondRenovationPopup/Panel/Close");
}

bool PondPlay::RaiseFish() {
  auto* list = hand_.world().FindObjectOfType<game::FishRenovationManager>(true);
  if (!list || !eyes::Shown(list->notifyPoint.get())) return false;
  return BuyFromList("ButtonFish", "RenovationrFishButton", "FishRenovationPopup/Panel/Close");
}

bool PondPlay::PickUpTip() {
  for (game::TipCoinController* tip : hand_.world().FindObjectsOfType<game::TipCoinController>()) {
    if (tip->IsCollected() || !eyes::Shown(&tip->gameObject())) continue;
    if (hand_.Tap(tip->gameObject())) return true;
  }
  return false;
}

// Holds the upgrade button of the stand with the lowest price. The comparison is strict, so the
// lower id wins a tie: prices of 50, 20 and 20 choose the second pond.
bool PondPlay::Upgrade() {
  eng::World& world = hand_.world();
  game::InventoryController* cheapest = nullptr;
  for (int id = 1; id <= game::kPondCount; ++id) {
    game::InventoryController* stand = Stand(world, id);
    if (!stand || stand->counter() == 0 || !eyes::Usable(stand->updatePurchase.get())) continue;
    if (!cheapest || stand->counterPrice() < cheapest->counterPrice()) cheapest = stand;
  }
  if (!cheapest) return false;
  if (eng::GameObject* pond = Pond(world, cheapest->idInventory))
    hand_.ShowBelow(*pond, eyes::kPanelBelowPond);
  return hand_.Hold(cheapest->updatePurchase->gameObject(), kUpgradeHold);
}

}  // namespace app
