/*
 * Swaps the sprite and replays a scale-up, after a wait, when the announced item type matches this
 * object's record. Awake fixes the storage key and the full size before anything shrinks the
 * object. Start subscribes and then sends itself the same notice, so the first picture takes the
 * same path as an upgrade. The level itself travels through the settings store and is read only
 * after the wait.
 */
#include "game/restaurant/restaurant_objects_controller.hpp"

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/common/required_record.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"

namespace game {
namespace {

bool IsFlowerpot(const GameResources& family) {
  return family.itemType == ItemType::Flowerpot;
}

}  // namespace

void RestaurantObjectsController::Awake() {
  fullScale_ = transform().localScale();
  restaurantLevelKey = keys::FamilyRestaurantLevel(EnumName(Required(gameResources).itemType));
  eng::SettingsStore& store = world().store();
  if (!store.HasKey(restaurantLevelKey)) {
    store.SetInt(restaurantLevelKey, 0);
    store.Save();
  }
  if (store.GetInt(keys::kRestaurantLevel, 0) != 0 && IsFlowerpot(*gameResources))
    store.SetInt(restaurantLevelKey, 2);
}

void RestaurantObjectsController::Start() {
  GlobalEventManager::OnChangeObjectsRestaurant().AddListener(
      this, &RestaurantObjectsController::ActiveObjectsRestaurant);
  ActiveObjectsRestaurant(gameResources->itemType);
}

void RestaurantObjectsController::ActiveObjectsRestaurant(ItemType value) {
  if (value == gameResources->itemType) StartRoutine(RefreshAfterWait());
  eng::SettingsStore& store = world().store();
  // Checked on a notice of any type, not just the pot's own. At restaurant level 1 the 2 written
  // by Awake becomes 1 here; at level 3 it stays 2.
  if (IsFlowerpot(*gameResources) && store.GetInt(keys::kRestaurantLevel, 0) == 1)
    store.SetInt(restaurantLevelKey, 1);
}

void RestaurantObjectsController::StarChangeGraund() {
  GlobalEventManager::SendChangeGroundRestaurant();
}

eng::Routine RestaurantObjectsController::RefreshAfterWait() {
  co_await eng::Wait(waitSeconds);
  Refresh();
}

void RestaurantObjectsController::Refresh() {
  levelRestaurantObjects = world().store().GetInt(restaurantLevelKey, 0);
  // A level with no picture keeps the old sprite and size; with three items, level 3 stops here.
  if (levelRestaurantObjects < 0 || levelRestaurantObjects >= gameResources->levelCount()) return;
  // A tween left from an earlier notice would go on writing the scale against the new one.
  eng::Tweens::KillTweensOf(transform());
  transform().setLocalScale({0, 0, 0});
  eng::Tweens::Scale(transform(), fullScale_, 0.3f).SetEase(eng::Ease::OutBack);
  imageObjects->setSprite(gameResources->items[static_cast<std::size_t>(levelRestaurantObjects)]);
}

}  // namespace game
