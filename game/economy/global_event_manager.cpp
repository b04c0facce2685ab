/*
 * Connects senders and listeners of currency, game start and decor events without either knowing
 * the other. Each send function gets its event from the matching accessor, which looks it up in
 * the current world, so both sides meet only while the same world is current. Nothing is stored in
 * the manager itself.
 */
#include "game/economy/global_event_manager.hpp"

#include "engine/core/world.hpp"

namespace game {
namespace {

// Kept by the world, so that a new world starts with empty listener lists.
struct GlobalEvents {
  // Carries no amount: a listener reads the new balance from BankData, so the balance must be
  // written before sending.
  eng::Event<> coinsUpdated;
  eng::Event<> crystalsUpdated;
  // Carries the rise, not the new total: when BankUI sees 100 become 150, it sends 50.
  eng::Event<eng::BigAmount> coinsGained;
  eng::Event<eng::BigAmount> coinCollectionTask;
  eng::Event<eng::BigAmount> crystalsCollectionTask;
  eng::Event<> gameStart;
  eng::Event<> changeGroundRestaurant;
  eng::Event<ItemType> changeObjectsRestaurant;
};

// Looked up on every call, since a reference kept in a static would still point at an earlier
// world's events after a change of world.
GlobalEvents& Global() {
  return eng::World::Current().Service<GlobalEvents>();
}

}  // namespace

// Returned by reference so that AddListener registers on the world's own event; a listener added
// to a copy would not hear later sends.
eng::Event<>& GlobalEventManager::OnCoinsUpdated() {
  return Global().coinsUpdated;
}
eng::Event<>& GlobalEventManager::OnCrystalsUpdated() {
  return Global().crystalsUpdated;
}
eng::Event<eng::BigAmount>& GlobalEventManager::OnCoinsGained() {
  return Global().coinsGained;
}
eng::Event<eng::BigAmount>& GlobalEventManager::OnCoinCollectionTask() {
  return Global().coinCollectionTask;
}
eng::Event<eng::BigAmount>& GlobalEventManager::OnCrystalsCollectionTask() {
  return Global().crystalsCollectionTask;
}
eng::Event<>& GlobalEventManager::OnGameStart() {
  return Global().gameStart;
}
eng::Event<>& GlobalEventManager::OnChangeGroundRestaurant() {
  return Global().changeGroundRestaurant;
}
eng::Event<ItemType>& GlobalEventManager::OnChangeObjectsRestaurant() {
  return Global().changeObjectsRestaurant;
}

void GlobalEventManager::SendCoinsUpdated() {
  OnCoinsUpdated().Send();
}
void GlobalEventManager::SendCrystalsUpdated() {
  OnCrystalsUpdated().Send();
}
void GlobalEventManager::SendCoinsGained(const eng::BigAmount& value) {
  OnCoinsGained().Send(value);
}
void GlobalEventManager::SendCoinCollectionTask(const eng::BigAmount& value) {
  OnCoinCollectionTask().Send(value);
}
void GlobalEventManager::SendCrystalsCollectionTask(const eng::BigAmount& value) {
  OnCrystalsCollectionTask().Send(value);
}
void GlobalEventManager::SendGameStart() {
  OnGameStart().Send();
}
void GlobalEventManager::SendChangeGroundRestaurant() {
  OnChangeGroundRestaurant().Send();
}
void GlobalEventManager::SendChangeObjectsRestaurant(ItemType value) {
  OnChangeObjectsRestaurant().Send(value);
}

}  // namespace game
