/*
 * Runs the waiting line on two tables: positionOccupied holds one flag per entry of
 * queuePositions, while customersQueue keeps the customers in order of admission. New and restored
 * customers alike go through Admit, which takes a spot and then looks for a seller; the
 * ServeCustomer routine later undoes both entries. The flags must be sized before anyone is
 * admitted, so restoring comes last in Awake. Coins are stored again whenever a tip lands, the
 * waiting customers on pause and on quit.
 */
#include "game/shop/queue_manager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/world.hpp"
#include "engine/data/json_record.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/stored_list.hpp"
#include "game/shop/customer.hpp"
#include "game/shop/queue_records.hpp"
#include "game/shop/seller.hpp"
#include "game/shop/tip_amount.hpp"
#include "game/shop/tip_coin_controller.hpp"

namespace game {
namespace {

constexpr float kSpotReach = 0.1f;  // a served customer frees the spot this close to it

float Distance(eng::Vec3 a, eng::Vec3 b) {
  return (a - b).Length();
}

}  // namespace

// --- start-up ---

void QueueManager::Awake() {
  // The order matters: a restored customer may be handed to a seller at once and inactive sellers
  // get no work, so the sellers are switched on first, and the spots must be set up before Admit
  // accepts anyone.
  StartPond(0);
  InitializeQueueManager();
  LoadTipsPositions();
  LoadCustomersPositions();
}

void QueueManager::Start() {
  // StartPond ignores the event's value and reads the store again, so a purchase has to be stored
  // before the event is raised for its seller to appear.
  MetagameEventManager::OnPurchaseFishingArea().AddListener(this, &QueueManager::StartPond);
}

bool QueueManager::IsBought(int pond) const {
  return world().store().GetInt(keys::PondOpen(pond)) == 1;
}

void QueueManager::StartPond(int /*value*/) {
  SellersCaunt();
  // Ponds count from 1 and sellers from 0, so pond 3 switches on sellers[2]. Pond 1 is not looked
  // at: its seller stays as the scene has it.
  for (int pond = 2; pond <= static_cast<int>(sellers.size()); ++pond) {
    const eng::Ref<Seller>& seller = sellers[static_cast<std::size_t>(pond - 1)];
    if (IsBought(pond) && seller) seller->gameObject().SetActive(true);
  }
}

// Ends with the highest bought pond number: with ponds 2 and 4 bought and 3 not, cauntSellers is
// 4. With none of them bought it keeps its earlier value, 1 at first.
void QueueManager::SellersCaunt() {
  for (int pond = 2; pond <= static_cast<int>(sellers.size()); ++pond) {
    if (IsBought(pond)) cauntSellers = pond;
  }
}

void QueueManager::InitializeQueueManager() {
  const std::string self = gameObject().name() + "!";
  if (queuePositions.empty()) {
    world().log().Error("QueuePositions не настроены для " + self);
    return;
  }
  if (sellers.empty()) {
    world().log().Error("Список продавцов не настроен для " + self);
    return;
  }
  // Either return above leaves `initialized` false, and Admit then turns customers away.
  positionOccupied.assign(queuePositions.size(), false);
  initialized = true;
}

// --- admission and service ---

int QueueManager::GetFirstFreePositionIndex() const {
  for (std::size_t i = 0; i < positionOccupied.size(); ++i) {
    if (!positionOccupied[i]) return static_cast<int>(i);
  }
  // Also the answer while the table is still empty.
  return -1;
}

bool QueueManager::IsSpotOccupied(std::size_t spot) const {
  return spot < positionOccupied.size() && positionOccupied[spot];
}

void QueueManager::AddCustomer(Customer* customer) {
  Admit(customer, false);
}

void QueueManager::Admit(Customer* customer, bool keepOrder) {
  if (!initialized) {
    world().log().Error("QueueManager " + gameObject().name() + " не инициализирован!");
    // Nothing would ever take it: it turns away rather than stand at the door for ever.
    if (customer) customer->LeaveWithoutOrder();
    return;
  }
  if (!customer) {
    world().log().Error("Переданный в AddCustomer покупатель равен null!");
    return;
  }
  const int free = GetFirstFreePositionIndex();
  if (free < 0) {
    world().log().Warning("Очередь переполнена! Покупатель не может войти.");
    customer->LeaveWithoutOrder();
    return;
  }
  const auto spot = static_cast<std::size_t>(free);
  // The list entry and the flag are made as a pair and undone as a pair in
  // RemoveCustomerFromQueue; one without the other would lose a spot or give it out twice.
  customersQueue.emplace_back(customer);
  positionOccupied[spot] = true;
  customer->SetQueuePosition(queuePositions[spot]);
  customer->SetQueueManager(this);
  if (!keepOrder) {
    const int bought = world().store().GetInt(keys::kOpenPondCount);
    // With no open pond counted, product 0 is taken without a draw, so Range is not asked for an
    // empty span.
    const int product = bought > 0 ? world().random().Range(0, bought) : 0;
    const int amount = world().random().Range(1, cauntSellers + 1);
    customer->SetProductDetails(product, amount);
  }
  customer->JoinQueue(queuePositions[spot]);
  // Does not wait for the walk to the spot: a seller may be assigned while the customer is still
  // on its way.
  AssignSellerToCustomer();
}

Seller* QueueManager::FindAvailableSeller() const {
  for (const eng::Ref<Seller>& seller : sellers) {
    // List order is the priority: an idle seller nearer the front is chosen first.
    if (seller && !seller->IsBusy()) return seller.get();
  }
  return nullptr;
}

void QueueManager::AssignSellerToCustomer() {
  // By index: a service that ended at once would take its customer out of the list.
  for (std::size_t i = 0; i < customersQueue.size(); ++i) {
    // A copy, not a reference into the list: starting the service can change customersQueue under
    // this loop.
    const eng::Ref<Customer> customer = customersQueue[i];
    if (!customer || customer->IsBeingServed()) continue;
    Seller* seller = FindAvailableSeller();
    if (!seller || !seller->gameObject().activeInHierarchy()) continue;
    // Set before the routine starts, so that a later pass does not give the same customer a second
    // seller.
    customer->SetBeingServed(true);
    // Busy from here on: the service marks it before this pass looks for the next seller.
    StartRoutine(ServeCustomer(customer, seller));
  }
}

// Both arguments are taken by value: the coroutine keeps its own copies across the wait, where
// references could dangle.
eng::Routine QueueManager::ServeCustomer(eng::Ref<Customer> customer, eng::Ref<Seller> seller) {
  co_await seller->ProcessOrder(customer);
  if (!customer) co_return;
  // The spot is freed before the customer is sent off, because it is looked up first by where the
  // customer stands.
  RemoveCustomerFromQueue(*customer);
  // A service that ended on a configuration error lets the customer go without its order.
  if (!customer->HasOrder()) customer->LeaveWithoutOrder();
}

void QueueManager::RemoveCustomerFromQueue(Customer& customer) {
  const auto found = std::find(customersQueue.begin(), customersQueue.end(), &customer);
  // A customer already removed changes nothing, so a second call cannot free a spot that has since
  // gone to someone else.
  if (found == customersQueue.end()) return;
  customersQueue.erase(found);
  FreeQueuePosition(customer);
}

void QueueManager::FreeQueuePosition(Customer& customer) {
  const eng::Vec3 at = customer.transform().position();
  std::size_t freed = positionOccupied.size();
  for (std::size_t i = 0; i < positionOccupied.size() && i < queuePositions.size(); ++i) {
    if (positionOccupied[i] && queuePositions[i] &&
        Distance(queuePositions[i]->transform().position(), at) < kSpotReach) {
      freed = i;
      break;
    }
  }
  // A customer that never reached its spot (a restored one still walking, a service cut short)
  // frees the spot it was given, or that spot would stay taken for good.
  if (freed == positionOccupied.size()) {
    for (std::size_t i = 0; i < positionOccupied.size() && i < queuePositions.size(); ++i) {
      if (positionOccupied[i] && queuePositions[i] == customer.GetQueuePosition()) freed = i;
    }
  }
  if (freed == positionOccupied.size()) return;
  positionOccupied[freed] = false;
  world().log().Info(fmt::format("Освобождена позиция {} для покупателя {}.", freed,
                                 customer.gameObject().name()));
}

// --- tips ---

float QueueManager::RoundedX(float x) {
  // nearbyint follows the current floating-point rounding mode; halves go to even only under the
  // default one.
  return std::nearbyint(x * 10.0f) / 10.0f;
}

void QueueManager::HandleTipChance(const eng::Ref<eng::GameObject>& queuePosition) {
  // A draw equal to tipChance also drops a tip.
  if (world().random().Value() <= tipChance) SpawnTip(queuePosition);
}

// Adds the tip to an uncollected coin at the same x, or makes a new coin there. Only x is
// compared, which is enough for a horizontal row. A new coin gets no amount here, since it works
// out its own in Awake.
void QueueManager::SpawnTip(const eng::Ref<eng::GameObject>& position) {
  if (tipCoinPrefab.empty() || !world().HasTemplate(tipCoinPrefab) || !position) {
    world().log().Error("TipCoinPrefab или позиция равны null!");
    return;
  }
  const eng::Vec3 spot = position->transform().position();
  const float x = RoundedX(spot.x);
  // The loop walks a copy because collected coins are erased from activeTips on the way.
  const std::vector<eng::Ref<eng::GameObject>> snapshot = activeTips;
  for (const eng::Ref<eng::GameObject>& coin : snapshot) {
    auto* controller = coin ? coin->GetComponent<TipCoinController>() : nullptr;
    // A collected coin is as good as gone: a tip added to it would vanish with it.
    if (!coin || (controller && controller->IsCollected())) {
      std::erase(activeTips, coin);
      continue;
    }
    // Both sides are rounded first: a coin at 1.24 and a spot at 1.21 both give 1.2 and match,
    // while a coin at 1.5 does not.
    if (std::abs(RoundedX(coin->transform().position().x) - x) >= 0.1f) continue;
    if (controller) {
      // When the mean income does not parse, nothing is added, yet the search still ends here and
      // no second coin is made.
      if (const auto tip = TipOfMeanIncome(world())) {
        additionalTip = tip->tip;
        controller->AddReward(additionalTip);
        world().log().Info(fmt::format("Обновлена монетка на позиции X = {}, добавлено {} чаевых.",
                                       x, additionalTip.ToString()));
      }
    }
    SaveTipsPositions();
    return;
  }
  eng::GameObject& coin =
      world().Instantiate(tipCoinPrefab, nullptr,
                          [spot](eng::GameObject& root) { root.transform().setPosition(spot); });
  activeTips.emplace_back(&coin);
  world().log().Info(fmt::format("Создана монетка на позиции X = {}.", x));
  SaveTipsPositions();
}

// --- saving ---

void QueueManager::SaveTipsPositions() {
  TipPositionList list;
  for (const eng::Ref<eng::GameObject>& coin : activeTips) {
    const auto* controller = coin ? coin->GetComponent<TipCoinController>() : nullptr;
    // A paid coin stays in activeTips until it is cleaned out; storing it would let the same tip
    // be paid again after a restart.
    if (!controller || controller->IsCollected()) continue;
    const eng::Vec3 at = coin->transform().position();
    list.tips.push_back({at.x, at.y, at.z, controller->GetReward().ToString()});
  }
  world().store().SetString(TIP_SAVE_KEY, eng::RecordToJsonText(list));
  world().store().Save();
}

void QueueManager::SaveCustomersPositions() {
  CustomerDataList list;
  for (const eng::Ref<Customer>& customer : customersQueue) {
    // A customer that has its order is done with the queue. One still being served is stored with
    // its current amount and is served anew after a restart.
    if (!customer || customer->HasOrder()) continue;
    const eng::Vec3 at = customer->transform().position();
    list.customers.push_back(
        {at.x, at.y, at.z, customer->GetProductIndex(), customer->GetProductAmount()});
  }
  const std::string text = eng::RecordToJsonText(list);
  world().store().SetString(CUSTOMER_SAVE_KEY, text);
  world().store().Save();
  world().log().Info("Сохранены покупатели: " + text);
}

void QueueManager::SaveAll(std::string_view why) {
  SaveTipsPositions();
  SaveCustomersPositions();
  world().log().Info(why);
}

void QueueManager::OnApplicationPause(bool paused) {
  // Resuming stores nothing. Saving on pause covers an app that the system ends while it is
  // suspended.
  if (paused) SaveAll("Игра поставлена на паузу. Сохранение данных...");
}

void QueueManager::OnApplicationQuit() {
  SaveAll("Игра закрыта. Сохранение данных...");
}

// --- restoring ---

void QueueManager::ClearAllTips() {
  for (const eng::Ref<eng::GameObject>& coin : activeTips) {
    if (coin) world().Destroy(*coin);
  }
  activeTips.clear();
  world().log().Info("Все монетки удалены.");
  SaveTipsPositions();
}

void QueueManager::LoadTipsPositions() {
  TipPositionList list;
  // Not JSON: the error ends the start-up here.
  if (!ReadStoredListOrLog(world(), TIP_SAVE_KEY, "tips", list, "Нет сохранённых позиций монеток.",
                           "Ошибка при загрузке монеток."))
    return;
  // The stored list is already in `list`, so it survives this call, which overwrites the store
  // with an empty one.
  ClearAllTips();
  for (const TipPosition& record : list.tips) {
    const eng::Vec3 at{record.x, record.y, record.z};
    eng::GameObject& coin = world().Instantiate(
        tipCoinPrefab, nullptr, [at](eng::GameObject& root) { root.transform().setPosition(at); });
    activeTips.emplace_back(&coin);
    eng::BigAmount amount;
    auto* controller = coin.GetComponent<TipCoinController>();
    // A missing or unreadable amount leaves the coin with the one it worked out for itself when it
    // was made.
    if (controller && !record.tipAmount.empty() &&
        eng::BigAmount::TryParse(record.tipAmount, amount))
      controller->SetReward(amount);
  }
  world().log().Info(fmt::format("Загружены монетки: {}", list.tips.size()));
  // Clearing stored an empty list; the coins just restored must not hang on the next save.
  SaveTipsPositions();
}

void QueueManager::ClearAllCustomers() {
  for (const eng::Ref<Customer>& customer : customersQueue) {
    if (customer) world().Destroy(customer->gameObject());
  }
  customersQueue.clear();
  // Keeps the table's size and frees every spot, matching the emptied list.
  positionOccupied.assign(positionOccupied.size(), false);
}

void QueueManager::LoadCustomersPositions() {
  CustomerDataList list;
  if (!ReadStoredListOrLog(world(), CUSTOMER_SAVE_KEY, "customers", list,
                           "Нет сохранённых покупателей.", "Ошибка при загрузке покупателей."))
    return;
  ClearAllCustomers();
  // At least 1 even without sellers, because std::clamp needs its lower bound not to exceed the
  // upper. With 5 sellers a stored 1000 becomes 5 and a stored 0 becomes 1.
  const int mostUnits = std::max(1, static_cast<int>(sellers.size()));
  for (const CustomerData& record : list.customers) {
    eng::Vec3 at{record.x, record.y, record.z};
    // A position far from every spot (an older layout, a damaged save) would send the customer
    // walking across the world: it comes in by the door instead.
    float nearest = std::numeric_limits<float>::infinity();
    for (const eng::Ref<eng::GameObject>& spot : queuePositions) {
      if (spot) nearest = std::min(nearest, Distance(spot->transform().position(), at));
    }
    // The negated test also catches a distance that is not a number. A nearest spot 2.5 away keeps
    // the stored position and one 4 away does not; with no spots set, `nearest` stays infinite and
    // the door is used. Without a spawnPoint the stored position stands.
    if (spawnPoint && !(nearest <= kRestoreReach)) at = spawnPoint->transform().position();
    eng::GameObject& made = world().Instantiate(
        customerPrefab, nullptr, [at](eng::GameObject& root) { root.transform().setPosition(at); });
    Customer* customer = made.GetComponent<Customer>();
    if (!customer) continue;
    // All of this is set before Admit, which may turn the customer away or hand it to a seller
    // before it returns.
    customer->exitPosition = exitPoint;
    customer->SetQueueManager(this);
    // One unit at least, and no more than the sellers could carry: a stored billion would hold
    // a seller for ever.
    customer->SetProductDetails(record.productIndex,
                                std::clamp(record.productAmount, 1, mostUnits));
    // Spots are given out afresh in stored order, so a customer saved at spot 2 may get spot 0.
    // Once the spots run out, the remaining records are turned away.
    Admit(customer, true);
  }
  world().log().Info(fmt::format("Загружено покупателей: {}", list.customers.size()));
}

}  // namespace game
