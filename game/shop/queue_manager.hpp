#pragma once
// The pond shop's queue: admits each customer to the lowest free waiting spot, chooses what a
// new one wants from the bought ponds, hands waiting customers to idle sellers, frees the spot
// when a service ends, drops tip coins by chance (one coin per spot collects every tip left
// there) and keeps the waiting customers and the coins across runs of the game.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
#include "engine/flow/routine.hpp"
#include "game/common/stored_keys.hpp"

namespace eng {
class GameObject;
}

namespace game {

class Customer;
class Seller;

class QueueManager : public eng::Component {
  LK_COMPONENT(QueueManager)
  LK_FIELDS(queuePositions, sellers, customerPrefab, exitPoint, spawnPoint, tipCoinPrefab,
            tipChance, customersQueue, positionOccupied, activeTips, additionalTip, initialized,
            cauntSellers)

 public:
  static constexpr std::string_view TIP_SAVE_KEY = keys::kShopTips;
  static constexpr std::string_view CUSTOMER_SAVE_KEY = keys::kShopCustomers;
  // A restored customer stored farther than this from every spot starts at `spawnPoint`.
  static constexpr float kRestoreReach = 3;

  std::vector<eng::Ref<eng::GameObject>> queuePositions;  // a horizontal row; 0 first
  std::vector<eng::Ref<Seller>> sellers;
  std::string customerPrefab;  // template of restored customers
  eng::Ref<eng::GameObject> exitPoint;
  eng::Ref<eng::GameObject> spawnPoint;
  std::string tipCoinPrefab;
  float tipChance = 0.2f;

  void AddCustomer(Customer* customer);
  bool IsInitialized() const { return initialized; }
  int GetFirstFreePositionIndex() const;
  void AssignSellerToCustomer();
  Seller* FindAvailableSeller() const;
  eng::Routine ServeCustomer(eng::Ref<Customer> customer, eng::Ref<Seller> seller);
  void RemoveCustomerFromQueue(Customer& customer);
  void FreeQueuePosition(Customer& customer);
  void HandleTipChance(const eng::Ref<eng::GameObject>& queuePosition);
  void SpawnTip(const eng::Ref<eng::GameObject>& position);
  void StartPond(int value);
  void SellersCaunt();
  void InitializeQueueManager();
  void LoadTipsPositions();
  void LoadCustomersPositions();
  void SaveTipsPositions();
  void SaveCustomersPositions();
  void ClearAllTips();
  void ClearAllCustomers();

  int cauntSellersValue() const { return cauntSellers; }
  bool IsSpotOccupied(std::size_t spot) const;

  // World x to one decimal, halves to even: 1.25 is 1.2, 1.35 is 1.4.
  static float RoundedX(float x);

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // `keepOrder`: a restored customer keeps the product and amount of its record.
  void Admit(Customer* customer, bool keepOrder);
  void SaveAll(std::string_view why);
  bool IsBought(int pond) const;

  std::vector<eng::Ref<Customer>> customersQueue;  // in order of admission
  std::vector<bool> positionOccupied;
  std::vector<eng::Ref<eng::GameObject>> activeTips;
  eng::BigAmount additionalTip;  // the amount last added to a coin lying there
  bool initialized = false;
  int cauntSellers = 1;
};

}  // namespace game
