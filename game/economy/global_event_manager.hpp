#pragma once
// The hub for currency changes, the start of the game and the restaurant's decor.
// The events live in the current world and are made on first use.

#include "engine/data/big_amount.hpp"
#include "engine/flow/event.hpp"
#include "game/merge/item_type.hpp"

namespace game {

class GlobalEventManager {
 public:
  static eng::Event<>& OnCoinsUpdated();
  static eng::Event<>& OnCrystalsUpdated();
  static eng::Event<eng::BigAmount>& OnCoinCollectionTask();
  static eng::Event<eng::BigAmount>& OnCrystalsCollectionTask();
  static eng::Event<>& OnGameStart();
  static eng::Event<>& OnChangeGroundRestaurant();
  static eng::Event<ItemType>& OnChangeObjectsRestaurant();

  static void SendCoinsUpdated();
  static void SendCrystalsUpdated();
  static void SendCoinCollectionTask(const eng::BigAmount& value);
  static void SendCrystalsCollectionTask(const eng::BigAmount& value);
  static void SendGameStart();
  static void SendChangeGroundRestaurant();
  static void SendChangeObjectsRestaurant(ItemType value);
};

}  // namespace game
