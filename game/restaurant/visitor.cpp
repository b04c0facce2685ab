/*
 * Runs one guest's visit as a single coroutine. VisitorRoutine awaits MoveToTarget for each leg of
 * the walk, and the predicate StepToTarget does the moving; at the table the routine rests until
 * hasOrder is set from outside through ReceiveOrder. Initialize must hand over the route, tables
 * and manager before StartVisitorRoutine, because the routine reads those points directly.
 * holdsTable_ ties a claimed table to one later release, whichever way the visit ends. The same
 * object can serve many visits, so BeginVisit clears what the last one left.
 */
#include "game/restaurant/visitor.hpp"

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/restaurant/restaurant_manager.hpp"
#include "game/restaurant/show_sprite.hpp"
#include "game/restaurant/sprite_food_manager.hpp"
#include "game/restaurant/table.hpp"
#include "game/restaurant/tip_coin_controller_rest.hpp"
#include "game/restaurant/visitor_spawner.hpp"
#include "game/shop/sorting_order_transform.hpp"

namespace game {
namespace {

constexpr float kTipAside = 0.2f;  // a coin lies this far beside its table, towards the middle

// The point must be set, as it is dereferenced directly; TableAt below also accepts an empty one.
eng::Vec3 PositionOf(const eng::Ref<eng::GameObject>& point) {
  return point->transform().position();
}

Table* TableAt(const eng::Ref<eng::GameObject>& point) {
  return point ? point->GetComponent<Table>() : nullptr;
}

}  // namespace

void Visitor::Awake() {
  layers_.Collect(gameObject());
  InitializeProductsSprite();
  VisitorActive();
}

void Visitor::Start() {
  MetagameEventManager::OnUpdateFoodController().AddListener(this,
                                                             &Visitor::InitializeProductsSprite);
}

void Visitor::OnDestroy() {
  // A guest destroyed in mid-visit still gives back its table; after Remove this does nothing, as
  // holdsTable_ is already false.
  FreeOwnTable();
  if (spawner) spawner->VisitorGone(gameObject());
}

void Visitor::BeginVisit() {
  // Must come before targetTable is reset, since the table to free is found through it.
  FreeOwnTable();
  // A waiter remembers this number, so one still busy with the last guest does not take the reused
  // figure for it.
  ++visitNumber_;
  targetTable.reset();
  hasOrder = false;
  isBeingServed = false;
  isSeated = false;
  tableIndex = -1;
  SitDown(false);
  if (productVisitor) productVisitor->SetActive(false);
  // One that never started has not heard of the dishes bought since it was made.
  if (!started()) InitializeProductsSprite();
  VisitorActive();
}

void Visitor::VisitorActive() {
  if (visitorSprite.empty() || !spriteRenderer) return;
  countVisitor = world().random().Range(0, static_cast<int>(visitorSprite.size()));
  ShowSprite(*spriteRenderer, visitorSprite[static_cast<std::size_t>(countVisitor)]);
}

void Visitor::InitializeProductsSprite() {
  productsSprite = SpriteFoodManager::GetActiveSprites(foodInfo);
}

void Visitor::Initialize(const eng::Ref<eng::GameObject>& entrancePoint,
                         const eng::Ref<eng::GameObject>& midway,
                         const std::vector<eng::Ref<eng::GameObject>>& tablePoints,
                         const eng::Ref<eng::GameObject>& preExit1,
                         const eng::Ref<eng::GameObject>& preExit2,
                         const eng::Ref<eng::GameObject>& exitPoint, RestaurantManager* restaurant,
                         int /*cuntProdukt*/) {
  entrance = entrancePoint;
  midwayPoint = midway;
  tables = tablePoints;
  preExitPoint1 = preExit1;
  preExitPoint2 = preExit2;
  exit = exitPoint;
  manager = restaurant;
  ProductActive();
}

void Visitor::ProductActive() {
  if (!productsSprite.empty()) {
    // The waiter uses this index in its own productsSprite, filled by the same GetActiveSprites
    // call, so both lists need the same order for it to carry the dish shown here.
    cuntProdukt = world().random().Range(0, static_cast<int>(productsSprite.size()));
    if (spriteRendererProducts) {
      ShowSprite(*spriteRendererProducts, productsSprite[static_cast<std::size_t>(cuntProdukt)]);
      spriteRendererProducts->gameObject().SetActive(true);
    }
  }
  // The picture is switched on inside a hidden bubble; the routine shows the bubble once the guest
  // sits.
  if (productVisitor) productVisitor->SetActive(false);
}

// Set before the routine starts, this makes it skip the walk in; set by the routine on arrival, it
// marks the guest as one the spawner may store.
void Visitor::SetSeated(int index) {
  isSeated = true;
  tableIndex = index;
}

void Visitor::StartVisitorRoutine() {
  StartRoutine(VisitorRoutine());
}

eng::Routine Visitor::VisitorRoutine() {
  Layer();
  if (!isSeated) {
    co_await MoveToTarget(PositionOf(entrance));
    co_await MoveToTarget(PositionOf(midwayPoint));
    int chosen = -1;
    for (std::size_t i = 0; i < tables.size() && chosen < 0; ++i) {
      if (const Table* table = TableAt(tables[i]); table && table->IsFree())
        chosen = static_cast<int>(i);
    }
    if (chosen < 0) {
      world().log().Warning("No free tables for visitor!");
      Remove();
      co_return;
    }
    // Claimed before the walk, with no await since the search, so no other guest can pick the same
    // table in between.
    TakeTable(chosen);
    co_await MoveToTarget(PositionOf(targetTable));
    SetSeated(chosen);
  } else if (tableIndex >= 0 && tableIndex < static_cast<int>(tables.size())) {
    TakeTable(tableIndex);
  }
  SitDown(true);
  if (productVisitor) productVisitor->SetActive(true);
  // hasOrder means the dish has arrived, not that it was asked for.
  co_await eng::Until([this] { return hasOrder; });
  ShowTip();
  if (productVisitor) productVisitor->SetActive(false);
  SitDown(false);
  co_await MoveToTarget(PositionOf(preExitPoint1));
  co_await MoveToTarget(PositionOf(preExitPoint2));
  co_await MoveToTarget(PositionOf(exit));
  FreeOwnTable();
  Remove();
}

// The predicate captures only `this`, so the target is kept in a member and one walk at a time can
// be under way.
eng::WaitAwaiter Visitor::MoveToTarget(eng::Vec3 target) {
  currentTarget = target;
  return eng::Until([this] { return StepToTarget(); });
}

// True ends the wait. Arrival is tested before the frame check and again after the step, so the
// walk ends in the call that gets there. At moveSpeed 1 and a frame of 0.02 s a step is at most
// 0.02 units.
bool Visitor::StepToTarget() {
  if (HasArrived(transform().position(), currentTarget)) return true;
  // The wait asks more than once in a frame; the figure steps once.
  const long long frame = world().frameCount();
  if (frame == steppedFrame_) return false;
  steppedFrame_ = frame;
  transform().setPosition(
      StepTowards(transform().position(), currentTarget, moveSpeed * world().deltaTime()));
  Layer();
  return HasArrived(transform().position(), currentTarget);
}

void Visitor::Layer() {
  const int order = SortingOrderTransform::GetSortingOrder(transform().position());
  layers_.Apply(sitting_ ? order + seatedOrderOffset : order);
}

void Visitor::TakeTable(int index) {
  targetTable = tables[static_cast<std::size_t>(index)];
  if (Table* table = TableAt(targetTable)) {
    table->OccupyTable();
    // Set only when the point carries a Table; otherwise there is nothing to free later.
    holdsTable_ = true;
  }
}

void Visitor::FreeOwnTable() {
  if (!holdsTable_) return;
  // Cleared at once, so a repeated call does nothing; without the flag it could free a table that
  // another guest has taken since.
  holdsTable_ = false;
  if (Table* table = TableAt(targetTable)) table->FreeTable();
}

void Visitor::SitDown(bool sitting) {
  sitting_ = sitting;
  if (spriteRenderer) spriteRenderer->transform().setLocalPosition({0, sitting ? seatRise : 0, 0});
  Layer();
}

void Visitor::ShowTip() {
  // With tipProbability 0.25, a draw of 0.2 leaves a tip and 0.7 does not.
  if (world().random().Value() > tipProbability) {
    world().log().Info("No tip given this time.");
    return;
  }
  if (tipCoinPrefab.empty() || !targetTable || !manager) return;
  const eng::Vec3 table = PositionOf(targetTable);
  TipCoinControllerRest* coin = manager->MakeTipCoin(tipCoinPrefab, table);
  if (!coin) return;
  // Registered where it was made, so it merges with a coin in the band of the table's own x.
  manager->AddTipToList(coin);
  // A table at (2, 1) gets its coin at (1.8, 0.8), one at (-2, 1) at (-1.8, 0.8); x = 0 counts as
  // the left side and gives 0.2.
  const float x = table.x > 0 ? table.x - kTipAside : table.x + kTipAside;
  coin->transform().setPosition({x, table.y - kTipAside, table.z});
}

void Visitor::ReceiveOrder() {
  // Releases the wait in VisitorRoutine, which then tips and walks out.
  hasOrder = true;
  if (manager) manager->VisitorServed();
}

void Visitor::Remove() {
  FreeOwnTable();
  // With a spawner the object is hidden and kept for another visit; without one nobody would reuse
  // it, so it is destroyed.
  if (spawner) {
    spawner->RemoveVisitor(gameObject());
  } else {
    world().Destroy(gameObject());
  }
}

}  // namespace game
