/*
 * Makes one move per call in the restaurant scene by reading the live world, trying a fixed list
 * of chores and stopping at the first that succeeds. Chores in the room go through a helper that
 * brings the view up to the control first, while box and board moves act directly. For the board,
 * the slots are copied into a plain state, a separate planner picks a move from it, and the chosen
 * ids are turned back into objects to drag. No plan is kept between calls, so a move that fails is
 * simply judged afresh next time.
 */
#include "app/bot/restaurant_play.hpp"

#include <vector>

#include "app/bot/board_plan.hpp"
#include "app/bot/bot_eyes.hpp"
#include "app/bot/bot_hand.hpp"
#include "app/bot/bot_journal.hpp"
#include "engine/core/world.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/merge/game_controller.hpp"
#include "game/merge/item.hpp"
#include "game/merge/merge_content.hpp"
#include "game/merge/slot.hpp"
#include "game/merge/timer_box.hpp"
#include "game/presentation/view_switch_button.hpp"
#include "game/restaurant/food_controller.hpp"
#include "game/restaurant/food_manager.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/restaurant/tip_coin_controller_rest.hpp"

namespace app {
namespace {

constexpr double kViewMove = 1.05;  // the camera's smooth move between board and room

}  // namespace

bool RestaurantPlay::Move() {
  // The order is the priority: short-circuiting means the board is played only when nothing can be
  // collected, bought or opened.
  return OpenRestaurant() || CollectProfit() || PickUpTip() || BuyDishes() || OpenBox() ||
         PlayBoard();
}

void RestaurantPlay::SwitchView() {
  if (eng::GameObject* view = eyes::UsableNamed(hand_.world(), "ButtonView")) {
    // Waiting out the camera move keeps the next tap from aiming at a control that is still
    // sliding.
    if (hand_.Tap(*view)) hand_.Wait(kViewMove);
  }
}

bool RestaurantPlay::TapInRoom(eng::GameObject& control) {
  // The view switch says where it goes: up to the room while the view is on the board.
  auto* view = hand_.world().FindObjectOfType<game::ViewSwitchButton>();
  if (view && view->label && view->label->text() == view->upText) SwitchView();
  if (hand_.Tap(control)) return true;
  // A refused tap may mean the view was on the other side after all, so the switch is tried once;
  // the control must be visible again before the second tap.
  SwitchView();
  return eyes::Shown(&control) && hand_.Tap(control);
}

bool RestaurantPlay::OpenRestaurant() {
  eng::GameObject* open = eyes::UsableNamed(hand_.world(), "ButtonRestOpen");
  return open && TapInRoom(*open);
}

bool RestaurantPlay::CollectProfit() {
  eng::GameObject* collect = eyes::UsableNamed(hand_.world(), "ButtonRestaurantProfit");
  if (!collect || !TapInRoom(*collect)) return false;
  journal_.Note(hand_.elapsed(), MilestoneKind::Note, "profit collected");
  return true;
}

bool RestaurantPlay::PickUpTip() {
  for (game::TipCoinControllerRest* tip :
       hand_.world().FindObjectsOfType<game::TipCoinControllerRest>()) {
    if (tip->IsCollected() || !eyes::Shown(&tip->gameObject())) continue;
    // A refused tap falls through to the next tip instead of ending the search.
    if (hand_.Tap(tip->gameObject())) return true;
  }
  return false;
}

bool RestaurantPlay::BuyDishes() {
  eng::World& world = hand_.world();
  auto* menu = world.FindObjectOfType<game::FoodManager>(true);
  if (!menu) return false;
  // The first dish is free and lights no dot: a player looks at the menu once it opens.
  bool worthALook = eyes::Shown(menu->notifyPoint.get());
  for (const auto& card : menu->foodController) {
    if (card && card->foodPurchaseButton && card->foodPurchaseButton->interactable())
      worthALook = true;
  }
  // Without this gate the bot would open and close the menu whenever the earlier chores found
  // nothing.
  if (!worthALook) return false;
  eng::GameObject* button = eyes::UsableNamed(world, "ButtonMenu");
  if (!button || !hand_.Tap(*button)) return false;
  hand_.Frames(1);
  bool bought = false;
  // The button is looked up again each round because a purchase can change which one is usable;
  // nine rounds bound the loop even if taps keep succeeding.
  for (int round = 0; round < 9; ++round) {
    eng::GameObject* buy = eyes::UsableNamed(world, "FoodPurchaseButton");
    if (!buy || !hand_.Tap(*buy)) break;
    bought = true;
    hand_.Frames(1);
  }
  if (eng::GameObject* close = eyes::Find(world, "MenuPopup/Panel/Close")) {
    if (eyes::Usable(close)) hand_.Tap(*close);
  }
  // False after a look without a purchase, so Move still goes on to the box and the board in the
  // same call.
  return bought;
}

bool RestaurantPlay::OpenBox() {
  eng::World& world = hand_.world();
  game::GameController* board = game::GameController::instance();
  game::TimerBox* timer = game::TimerBox::Instance();
  eng::GameObject* box = world.Find("Box");
  if (!board || !timer || !eyes::Shown(box) || board->isGeneratingItems()) return false;
  // Needs both a box waiting and a free slot for its items; otherwise PlayBoard gets the turn and
  // may make room.
  if (timer->caunterBoxMerge() <= 0 || board->AllSlotsOccupied()) return false;
  if (!hand_.Tap(*box)) return false;
  journal_.Note(hand_.elapsed(), MilestoneKind::Box, "box opened");
  // The items drop one every quarter second; the board takes no touch meanwhile.
  for (int i = 0; i < 300 && board->isGeneratingItems(); ++i) hand_.Frames(1);
  return true;
}

// Returns false while items are dropping, when the planner finds no move, or when the drag itself
// fails.
bool RestaurantPlay::PlayBoard() {
  game::GameController* board = game::GameController::instance();
  if (!board || board->isGeneratingItems()) return false;
  eng::World& world = hand_.world();
  BoardState state;
  for (const auto& slot : board->slots) {
    if (!slot || slot->state() != game::SlotState::Full || !slot->currentItem()) continue;
    state.items.push_back({slot->id, slot->currentItem()->itemType(), slot->currentItem()->id()});
  }
  const game::RestaurantContent& content = game::LoadRestaurantContent(world);
  for (const auto& slot : board->slotsScroll) {
    if (!slot) continue;
    bool counted = false;
    // A track slot counts when its family is among the content's counted families; the planner
    // gets this as a flag.
    for (const game::GameResourcesRef& family : content.room.countedFamilies)
      counted = counted || family->itemType == slot->slotType();
    state.track.push_back({slot->slotType(), slot->currentItemIndex(), slot->lastLevel(), counted});
  }
  // Levels count from zero, so a family of 8 levels gives a last level of 7. The size check guards
  // index 1; with fewer families the state's default stays.
  if (board->gameResourcesList.size() > 1)
    state.lastMergeLevel = board->gameResourcesList[1]->levelCount() - 1;
  state.restaurantLevel = world.store().GetInt(game::keys::kRestaurantLevel);
  state.topLevel = game::LoadMergeContent(world).maxLevelRestaurant;
  if (const game::TimerBox* timer = game::TimerBox::Instance())
    state.boxesStopAt = timer->levelRest;
  state.boardFull = board->AllSlotsOccupied();
  const std::optional<BoardMove> move = ChooseBoardMove(state);
  if (!move) return false;
  // The plan holds ids, not pointers, so the slots are looked up again here.
  game::Slot* from = board->GetSlotById(move->fromSlot);
  if (!from) return false;
  if (move->kind == BoardMove::Kind::Merge) {
    game::Slot* to = board->GetSlotById(move->toSlot);
    if (!to) return false;
    eng::GameObject* target = &to->gameObject();
    return hand_.Drag(
        from->gameObject(), [target] { return target; }, 0.1);
  }
  // Any other kind of move feeds the track, whose slot is found by family; with no match nothing
  // is dragged.
  eng::GameObject* target = nullptr;
  for (const auto& slot : board->slotsScroll)
    if (slot && slot->slotType() == move->family) target = &slot->gameObject();
  return target && hand_.Drag(
                       from->gameObject(), [target] { return target; }, eyes::kTrackScroll);
}

}  // namespace app
