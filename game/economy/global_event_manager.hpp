#pragma once
// The hub for currency changes, the start of the game and the restaurant's decor.
// The events live in the current world and are made on first use.

#include "engine/data/big_amount.hpp"
#include "engine/flow/event.hpp"
#include "game/economy/item_type.hpp"

namespace game {

class GlobalEventManager {
 public:
  static eng::Event<>& OnCoinsUpdated();
  static eng::Event<>& OnCrystalsUpdated();
  // Every rise of the shown coin balance, heard before the collection tasks hear of it.
  static eng::Event<eng::BigAmount>& OnCoinsGained();
  static eng::Event<eng::BigAmount>& OnCoinCollectionTask();
  static eng::Event<eng::BigAmount>& OnCrystalsCollectionTask();
  static eng::Event<>& OnGameStart();
  static eng::Event<>& OnChangeGroundRestaurant();
  static eng::Event<ItemType>& OnChangeObjectsRestaurant();

  static void SendCoinsUpdated();
  static void SendCrystalsUpdated();
  static void SendCoinsGained(const eng::BigAmount& value);
  static void SendCoinCollectionTask(const eng::BigAmount& value);
  static void SendCrystalsCollectionTask(const eng::BigAmount& value);
  static void SendGameStart();
  static void SendChangeGroundRestaurant();
  static void SendChangeObjectsRestaurant(ItemType value);
};

}  // namespace game
