#include "app/bot/tutorial_play.hpp"

#include "app/bot/bot_eyes.hpp"
#include "app/bot/bot_hand.hpp"
#include "engine/core/world.hpp"
#include "engine/input/collider_2d.hpp"
#include "engine/store/settings_store.hpp"
#include "engine/ui/button.hpp"
#include "game/common/stored_keys.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/tutorial/tutorial_pointer.hpp"

namespace app {
namespace {

constexpr const char* kFreeCoins = "AddCurrency";
constexpr int kLastStep = 10;         // from here the tutorial is over
constexpr double kLongestPause = 20;  // seconds without a hand before the bot plays on

// A tap there does something: an interactable button, or a world object that takes touches.
bool TakesTap(eng::GameObject& target) {
  if (auto* button = target.GetComponent<eng::Button>()) return eyes::Usable(button);
  return target.GetComponentInChildren<eng::Collider2D>() != nullptr;
}

}  // namespace

TutorialPlay::Result TutorialPlay::Move() {
  if (FollowHand()) {
    lastMove_ = hand_.elapsed();
    return Result::Moved;
  }
  // A tutorial that shows no hand for long has lost its way: the bot plays on.
  if (Leads() && hand_.elapsed() - lastMove_ < kLongestPause) return Result::Waiting;
  return Result::Free;
}

bool TutorialPlay::Leads() const {
  eng::World& world = hand_.world();
  const int step = world.store().GetInt(game::keys::kTutorialStep);
  if (step >= kLastStep) return false;
  return world.activeSceneName() == game::kRestaurantScene || step >= 1;
}

bool TutorialPlay::FollowHand() {
  eng::World& world = hand_.world();
  for (game::TutorialPointer* pointer : world.FindObjectsOfType<game::TutorialPointer>()) {
    eng::GameObject* target = pointer->target();
    if (!eyes::Shown(target) || target->name() == kFreeCoins) continue;
    // A stand panel's control: the panel hangs under its pond, which the view must show.
    if (auto* stand = target->GetComponentInParent<game::InventoryController>()) {
      if (eng::GameObject* pond = world.Find(game::keys::PondOpen(stand->idInventory)))
        hand_.ShowBelow(*pond, eyes::kPanelBelowPond);
    }
    if (pointer->dragTo()) {
      return hand_.Drag(
          *target, [pointer] { return pointer->dragTo(); }, eyes::kTrackScroll);
    }
    if (!TakesTap(*target)) continue;
    return hand_.Tap(*target);
  }
  return false;
}

}  // namespace app
