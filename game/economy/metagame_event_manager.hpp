#pragma once
// The hub for fishing areas, stands, renovation, dishes, the task panel, the merge board's
// upgrade track and the tutorial. The events live in the current world, made on first use.
// Some send operations keep their historical spellings; callers elsewhere use them.

#include <string>

#include "engine/data/big_amount.hpp"
#include "engine/flow/event.hpp"

namespace game {

class MetagameEventManager {
 public:
  static eng::Event<>& OnActiveArea();
  static eng::Event<>& OnOfflineEarnings();
  static eng::Event<int>& OnPurchaseFishingArea();
  static eng::Event<int>& OnOpenStartInventoryPopup();
  static eng::Event<>& OnUpdateButtonInventory();
  static eng::Event<>& OnUpdatePurchaseInventory();
  static eng::Event<>& OnUpdatePondRenovation();
  static eng::Event<int, int, eng::BigAmount>& OnIdPondRenovation();
  static eng::Event<>& OnUpdateFishRenovation();
  static eng::Event<int, int>& OnIdFishRenovation();
  static eng::Event<std::string>& OnMovePanelTask();
  static eng::Event<float>& OnScrollControllerMerge();
  static eng::Event<>& OnUpdateFoodController();
  static eng::Event<>& OnItemArrowGreen();
  static eng::Event<>& OnCreativesCoin();
  static eng::Event<int>& OnTutorialStep();

  static void SendActiveArea();
  static void SendnOfflineEarnings();
  static void SendPurchaseFishingArea(int id);
  static void SendOpenStartInventoryPopup(int id);
  static void SendUpdateButtonInventory();
  static void SendUpdatePurchaseInventory();
  static void SenUpdatedPondRenovation();
  static void SendIdPondRenovation(int id, int level, const eng::BigAmount& rateX);
  static void SenUpdatedFishRenovation();
  static void SendIdFishRenovation(int id, int level);
  static void SendMovePanelTask(const std::string& value);
  static void SendScrollControllerMerge(float value);
  static void SenUpdateFoodController();
  static void SendItemArrowGreen();
  static void SendCreativesCoin();
  static void SendTutorialStep(int id);
};

}  // namespace game
