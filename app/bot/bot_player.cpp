#include "app/bot/bot_player.hpp"

#include <string>

#include "app/bot/bot_eyes.hpp"
#include "app/bot/bot_hand.hpp"
#include "app/bot/bot_journal.hpp"
#include "app/bot/bot_reach.hpp"
#include "engine/core/world.hpp"
#include "engine/store/settings_store.hpp"
#include "game/common/stored_keys.hpp"
#include "game/merge/timer_box.hpp"
#include "game/restaurant/food_info.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/restaurant/timer_rest_profit.hpp"
#include "game/scenes/scene_names.hpp"

namespace app {
namespace {

constexpr double kReaction = 0.25;          // a player's look at the screen between moves
constexpr double kLongestVisit = 5 * 60.0;  // the restaurant keeps nobody for ever
constexpr double kWorthWaitingForABox = 20;
constexpr double kBackBeforeTheBox = 6;  // seconds before the countdown ends

bool InScene(eng::World& world, std::string_view scene) {
  return world.activeSceneName() == scene;
}

}  // namespace

BotPlayer::BotPlayer(BotHand& hand, BotJournal& journal)
    : hand_(hand),
      journal_(journal),
      ponds_(hand, journal),
      restaurant_(hand, journal),
      tutorial_(hand) {}

void BotPlayer::Play(double until) {
  while (hand_.elapsed() < until) {
    if (!Think()) hand_.Wait(kReaction);
  }
}

bool BotPlayer::Think() {
  eng::World& world = hand_.world();
  if (world.activeSceneName() != scene_) {
    scene_ = world.activeSceneName();
    arrivedAt_ = hand_.elapsed();
  }
  if (CollectOfflineEarnings()) return true;
  switch (tutorial_.Move()) {
    case TutorialPlay::Result::Moved:
      return true;
    case TutorialPlay::Result::Waiting:
      return false;
    case TutorialPlay::Result::Free:
      break;
  }
  if (InScene(world, game::kPondScene)) {
    if (RestaurantCalls()) {
      Switch("RestaurantButton");
      return true;
    }
    return ponds_.Move();
  }
  if (InScene(world, game::kRestaurantScene)) {
    if (hand_.elapsed() - arrivedAt_ < kLongestVisit && restaurant_.Move()) return true;
    // An opened box shows again when it closes, and a box about to come is worth the wait.
    if (hand_.elapsed() - arrivedAt_ < kLongestVisit &&
        (eyes::Shown(world.Find("BoxOpen")) || BoxComesSoon()))
      return false;
    NoteRestaurantTimers();
    Switch("PondButton");
    return true;
  }
  return false;
}

bool BotPlayer::BoxComesSoon() const {
  const game::TimerBox* boxes = game::TimerBox::Instance();
  return boxes && boxes->isRunning() && boxes->caunterBoxMerge() == 0 &&
         boxes->currentTime() < kWorthWaitingForABox;
}

bool BotPlayer::CollectOfflineEarnings() {
  eng::GameObject* collect = eyes::UsableNamed(hand_.world(), "CollectButton");
  return collect && hand_.Tap(*collect);
}

bool BotPlayer::RestaurantCalls() {
  eng::World& world = hand_.world();
  const eng::SettingsStore& store = world.store();
  if (store.GetInt(game::keys::kRestaurantOpen) != 1) {
    return eyes::Shown(world.Find("OpenInRestaurant"));
  }
  const int level = store.GetInt(game::keys::kRestaurantLevel);
  const int top = static_cast<int>(
      game::LoadRestaurantContent(world).restaurantInfo->delayTimerRestaurant().size() - 1);
  // While boxes come, the visits follow the box countdown, the profit is collected with them.
  const bool boxesCome = level < top && level < boxesStopAt_;
  if (boxesCome && hand_.elapsed() >= boxReadyAt_) return true;
  if (!boxesCome && level > 0 && hand_.elapsed() >= profitReadyAt_) return true;
  return DishWithinReach(world);
}

void BotPlayer::Switch(const char* button) {
  eng::World& world = hand_.world();
  const std::string from = world.activeSceneName();
  eng::GameObject* control = eyes::UsableNamed(world, button);
  if (!control || !hand_.Tap(*control)) {
    hand_.Wait(kReaction);
    return;
  }
  for (int i = 0; i < 600 && hand_.world().activeSceneName() == from; ++i) hand_.Frames(1);
  hand_.Frames(2);  // the new scene's components start
}

void BotPlayer::NoteRestaurantTimers() {
  eng::World& world = hand_.world();
  // Away from the board the countdown goes on and its boxes wait there; the bot comes back a
  // little before the countdown ends, to open the box the moment it comes.
  if (game::TimerBox* boxes = game::TimerBox::Instance()) {
    boxesStopAt_ = boxes->levelRest;
    const double now = hand_.elapsed();
    if (boxes->caunterBoxMerge() > 0) {
      // Boxes left: the board had no room, which only a later visit can make.
      boxReadyAt_ = now + boxes->startTime;
    } else if (boxes->isRunning()) {
      boxReadyAt_ = now + std::max(0.0, boxes->currentTime() - kBackBeforeTheBox);
    } else {
      boxReadyAt_ = now + boxes->startTime;
    }
  }
  auto* timer = world.FindObjectOfType<game::TimerRestProfit>(true);
  if (!timer || world.store().GetInt(game::keys::kRestaurantLevel) <= 0) {
    profitReadyAt_ = hand_.elapsed() + 60;
    return;
  }
  const float delay = std::stof(eyes::FieldText(*timer, "delay").value_or("60"));
  const float elapsed = std::stof(eyes::FieldText(*timer, "timer").value_or("0"));
  const bool running = eyes::FieldText(*timer, "isTimerRunning").value_or("true") == "true";
  // A cycle that was ready but could not be collected: a look again in a minute.
  profitReadyAt_ = hand_.elapsed() + (running ? std::max(0.0f, delay - elapsed) : 60.0f);
}

}  // namespace app
