/*
 * Works as a second event hub beside GlobalEventManager, with its own service type, so the two
 * sets of listener lists stay separate in the same world. A Send function passes its arguments to
 * the event that the matching On function returns. Payloads are small ids, levels, amounts or
 * texts, and events without one only say that something changed, leaving listeners to look up the
 * state themselves.
 */
#include "game/economy/metagame_event_manager.hpp"

#include "engine/core/world.hpp"

namespace game {
namespace {

// Kept by the world, so that a new world starts with empty listener lists.
struct MetagameEvents {
  eng::Event<> activeArea;
  // OfflineEarnings sends this at the end of PurchaseEarnings, which also runs when the absence
  // was too short for an offer, so it does not prove that coins were paid.
  eng::Event<> offlineEarnings;
  eng::Event<int> purchaseFishingArea;
  eng::Event<int> openStartInventoryPopup;
  eng::Event<> updateButtonInventory;
  eng::Event<> updatePurchaseInventory;
  eng::Event<> updatePondRenovation;
  // In order: id, level, rateX. The first two are both int, so swapping them compiles without
  // complaint.
  eng::Event<int, int, eng::BigAmount> idPondRenovation;
  eng::Event<> updateFishRenovation;
  eng::Event<int, int> idFishRenovation;
  // The payload type is std::string, so a listener has to accept a string.
  eng::Event<std::string> movePanelTask;
  eng::Event<float> scrollControllerMerge;
  eng::Event<> updateFoodController;
  eng::Event<> itemArrowGreen;
  eng::Event<> creativesCoin;
  eng::Event<int> tutorialStep;
};

MetagameEvents& Metagame() {
  // The struct is local to this source file, so other code can reach these lists only through the
  // On functions. The service is found by its type, which is why each call gets the same lists
  // while the world stays the same.
  return eng::World::Current().Service<MetagameEvents>();
}

}  // namespace

// The reference points into the world that is current at the time of the call. Ask for it again
// after a change of world instead of keeping it.
eng::Event<>& MetagameEventManager::OnActiveArea() {
  return Metagame().activeArea;
}
eng::Event<>& MetagameEventManager::OnOfflineEarnings() {
  return Metagame().offlineEarnings;
}
eng::Event<int>& MetagameEventManager::OnPurchaseFishingArea() {
  return Metagame().purchaseFishingArea;
}
eng::Event<int>& MetagameEventManager::OnOpenStartInventoryPopup() {
  return Metagame().openStartInventoryPopup;
}
eng::Event<>& MetagameEventManager::OnUpdateButtonInventory() {
  return Metagame().updateButtonInventory;
}
eng::Event<>& MetagameEventManager::OnUpdatePurchaseInventory() {
  return Metagame().updatePurchaseInventory;
}
eng::Event<>& MetagameEventManager::OnUpdatePondRenovation() {
  return Metagame().updatePondRenovation;
}
eng::Event<int, int, eng::BigAmount>& MetagameEventManager::OnIdPondRenovation() {
  return Metagame().idPondRenovation;
}
eng::Event<>& MetagameEventManager::OnUpdateFishRenovation() {
  return Metagame().updateFishRenovation;
}
eng::Event<int, int>& MetagameEventManager::OnIdFishRenovation() {
  return Metagame().idFishRenovation;
}
eng::Event<std::string>& MetagameEventManager::OnMovePanelTask() {
  return Metagame().movePanelTask;
}
eng::Event<float>& MetagameEventManager::OnScrollControllerMerge() {
  return Metagame().scrollControllerMerge;
}
eng::Event<>& MetagameEventManager::OnUpdateFoodController() {
  return Metagame().updateFoodController;
}
eng::Event<>& MetagameEventManager::OnItemArrowGreen() {
  return Metagame().itemArrowGreen;
}
eng::Event<>& MetagameEventManager::OnCreativesCoin() {
  return Metagame().creativesCoin;
}
eng::Event<int>& MetagameEventManager::OnTutorialStep() {
  return Metagame().tutorialStep;
}

void MetagameEventManager::SendActiveArea() {
  OnActiveArea().Send();
}
// When OfflineEarnings calls this, the balance, the cleared offer and the new exit time are
// already saved, so a listener that reads them sees the finished state.
void MetagameEventManager::SendnOfflineEarnings() {
  OnOfflineEarnings().Send();
}
void MetagameEventManager::SendPurchaseFishingArea(int id) {
  OnPurchaseFishingArea().Send(id);
}
void MetagameEventManager::SendOpenStartInventoryPopup(int id) {
  OnOpenStartInventoryPopup().Send(id);
}
void MetagameEventManager::SendUpdateButtonInventory() {
  OnUpdateButtonInventory().Send();
}
void MetagameEventManager::SendUpdatePurchaseInventory() {
  OnUpdatePurchaseInventory().Send();
}
void MetagameEventManager::SenUpdatedPondRenovation() {
  OnUpdatePondRenovation().Send();
}
// The id and level must keep this order, matching the event's parameter list.
void MetagameEventManager::SendIdPondRenovation(int id, int level, const eng::BigAmount& rateX) {
  OnIdPondRenovation().Send(id, level, rateX);
}
void MetagameEventManager::SenUpdatedFishRenovation() {
  OnUpdateFishRenovation().Send();
}
void MetagameEventManager::SendIdFishRenovation(int id, int level) {
  OnIdFishRenovation().Send(id, level);
}
void MetagameEventManager::SendMovePanelTask(const std::string& value) {
  OnMovePanelTask().Send(value);
}
void MetagameEventManager::SendScrollControllerMerge(float value) {
  OnScrollControllerMerge().Send(value);
}
void MetagameEventManager::SenUpdateFoodController() {
  OnUpdateFoodController().Send();
}
void MetagameEventManager::SendItemArrowGreen() {
  OnItemArrowGreen().Send();
}
void MetagameEventManager::SendCreativesCoin() {
  OnCreativesCoin().Send();
}
void MetagameEventManager::SendTutorialStep(int id) {
  OnTutorialStep().Send(id);
}

}  // namespace game
