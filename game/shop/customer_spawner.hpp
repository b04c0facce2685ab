#pragma once
// Makes the shop's customers, one after another at the spawn point, from the start of the game
// on; the pause between two shortens as ponds beyond the first are bought (7 minus the highest
// bought pond, in seconds).

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/flow/routine.hpp"

namespace eng {
class GameObject;
}

namespace game {

class Customer;
class QueueManager;

class CustomerSpawner : public eng::Component {
  LK_COMPONENT(CustomerSpawner)
  LK_FIELDS(customerPrefabs, queueManager, spawnPoint, exitPoint, spawnInterval, isSpawning)

 public:
  std::string customerPrefabs;  // template of a new customer; carries a Customer
  eng::Ref<QueueManager> queueManager;
  eng::Ref<eng::GameObject> spawnPoint;
  eng::Ref<eng::GameObject> exitPoint;
  float spawnInterval = 10;  // seconds

  void IntervalSpawn(int value);
  void Initialize();
  eng::Routine SpawnCustomers();
  // A customer of this spawner that has left the shop waits, hidden, to come in again.
  void ReturnCustomer(Customer& customer);

 protected:
  void Awake() override;
  void Start() override;

 private:
  // A customer at the spawn point: one that has left, shown again, or a new one.
  Customer* NextCustomer(eng::Vec3 at);

  bool isSpawning = true;  // nothing clears it
  // Customers that have left, kept for the next ones: a busy shop sees one a second.
  std::vector<eng::Ref<Customer>> idle_;
};

}  // namespace game
