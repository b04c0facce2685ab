#include "game/shop/customer_spawner.hpp"

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/shop/customer.hpp"
#include "game/shop/queue_manager.hpp"

namespace game {

void CustomerSpawner::Awake() {
  IntervalSpawn(0);
}

void CustomerSpawner::Start() {
  GlobalEventManager::OnGameStart().AddListener(this, &CustomerSpawner::Initialize);
  MetagameEventManager::OnPurchaseFishingArea().AddListener(this, &CustomerSpawner::IntervalSpawn);
  eng::Log& log = world().log();
  const std::string self = gameObject().name() + "!";
  if (!queueManager) {
    log.Error("QueueManager не назначен для " + self);
    return;
  }
  if (customerPrefabs.empty() || !world().HasTemplate(customerPrefabs)) {
    log.Error("CustomerPrefabs не назначен для " + self);
    return;
  }
  if (!spawnPoint || !exitPoint) {
    log.Error("SpawnPoint или ExitPoint не назначены для " + self);
    return;
  }
  if (!queueManager->IsInitialized()) {
    log.Error("QueueManager не инициализирован для " + queueManager->gameObject().name() + "!");
    return;
  }
  if (world().store().GetInt(keys::kGameStarted) == 1) Initialize();
}

void CustomerSpawner::IntervalSpawn(int /*value*/) {
  for (int pond = 2; pond <= kPondCount; ++pond) {
    if (world().store().GetInt(keys::PondOpen(pond)) == 1) spawnInterval = 7.0f - pond;
  }
}

void CustomerSpawner::Initialize() {
  StartRoutine(SpawnCustomers());
}

eng::Routine CustomerSpawner::SpawnCustomers() {
  while (isSpawning) {
    const eng::Vec3 at = spawnPoint->transform().position();
    eng::GameObject& made =
        world().Instantiate(customerPrefabs, nullptr,
                            [at](eng::GameObject& root) { root.transform().setPosition(at); });
    Customer* customer = made.GetComponent<Customer>();
    if (!customer) {
      world().log().Error("Префаб " + customerPrefabs + " не содержит компонент Customer!");
      world().Destroy(made);
      co_return;
    }
    customer->exitPosition = exitPoint;
    queueManager->AddCustomer(customer);
    // A full queue turns the newcomer away; only an admitted one was added.
    if (customer->GetQueuePosition()) {
      world().log().Info("Покупатель " + made.name() + " успешно добавлен в очередь.");
    }
    co_await eng::Wait(spawnInterval);
  }
}

}  // namespace game
