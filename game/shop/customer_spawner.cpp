/*
 * Runs the shop's supply of customers as one repeating routine. Each round takes a figure from
 * NextCustomer, gives it the exit, offers it to the queue and waits spawnInterval. Customers that
 * leave come back through ReturnCustomer into idle_, which NextCustomer tries before instantiating
 * the template. Start checks the references the routine relies on.
 */
#include "game/shop/customer_spawner.hpp"

#include "engine/core/world.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/shop/customer.hpp"
#include "game/shop/queue_manager.hpp"

namespace game {
namespace {
constexpr const char* kCustomerName = "Customer";
constexpr const char* kIdleName = "Customer (left)";
}  // namespace

void CustomerSpawner::Awake() {
  // Picks up ponds already open in the store; the argument is ignored.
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
  // The queue manager has to be initialized before this Start runs, or the stored game below does
  // not resume spawning.
  if (!queueManager->IsInitialized()) {
    log.Error("QueueManager не инициализирован для " + queueManager->gameObject().name() + "!");
    return;
  }
  // A game already under way starts spawning now; otherwise the game start event calls Initialize.
  if (world().store().GetInt(keys::kGameStarted) == 1) Initialize();
}

void CustomerSpawner::IntervalSpawn(int /*value*/) {
  for (int pond = 2; pond <= kPondCount; ++pond) {
    // The loop ascends, so the highest open pond wins: with 2 and 3 open, 5 seconds is replaced by
    // 4. With none open the interval is unchanged.
    if (world().store().GetInt(keys::PondOpen(pond)) == 1) spawnInterval = 7.0f - pond;
  }
}

void CustomerSpawner::Initialize() {
  StartRoutine(SpawnCustomers());
}

eng::Routine CustomerSpawner::SpawnCustomers() {
  while (isSpawning) {
    Customer* customer = NextCustomer(spawnPoint->transform().position());
    if (!customer) co_return;
    // Set before joining the queue, since a refused customer walks out at once and without an exit
    // would be removed on the spot.
    customer->exitPosition = exitPoint;
    queueManager->AddCustomer(customer);
    // A full queue turns the newcomer away; only an admitted one was added.
    if (customer->GetQueuePosition()) {
      world().log().Info("Покупатель " + customer->gameObject().name() +
                         " успешно добавлен в очередь.");
    }
    // Waiting comes last, so the first customer appears without a pause.
    co_await eng::Wait(spawnInterval);
  }
}

Customer* CustomerSpawner::NextCustomer(eng::Vec3 at) {
  while (!idle_.empty()) {
    const eng::Ref<Customer> again = idle_.back();
    idle_.pop_back();
    // A kept customer may have been destroyed meanwhile; its reference is then empty and dropped.
    if (!again) continue;
    eng::GameObject& figure = again->gameObject();
    figure.setName(kCustomerName);
    figure.transform().setPosition(at);
    figure.SetActive(true);
    // Comes after activation, as Recycle expects a figure that is shown again.
    again->Recycle();
    return again.get();
  }
  eng::GameObject& made = world().Instantiate(
      customerPrefabs, nullptr, [at](eng::GameObject& root) { root.transform().setPosition(at); });
  Customer* customer = made.GetComponent<Customer>();
  if (!customer) {
    world().log().Error("Префаб " + customerPrefabs + " не содержит компонент Customer!");
    world().Destroy(made);
    // The null ends SpawnCustomers, so a template without a Customer is not tried again each
    // interval.
    return nullptr;
  }
  // Lets Customer::Remove return the figure here instead of destroying it.
  customer->SetSpawner(this);
  return customer;
}

void CustomerSpawner::ReturnCustomer(Customer& customer) {
  eng::GameObject& figure = customer.gameObject();
  figure.SetActive(false);
  // Out of the way of anything that looks customers up by name.
  figure.setName(kIdleName);
  idle_.emplace_back(&customer);
}

}  // namespace game
