/*
 * Runs one waiter as an endless coroutine: take a guest, serve it, walk back, look again. The
 * guest has a routine of its own and can vanish between two steps, so StillServing checks the
 * claim again before the service goes on, and a failed check leads to the same clean-up as a
 * finished service. SetBeingServed keeps other waiters away from a claimed guest, and ReceiveOrder
 * lets the guest go on with its visit.
 */
#include "game/restaurant/waiter.hpp"

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/restaurant/show_sprite.hpp"
#include "game/restaurant/sprite_food_manager.hpp"
#include "game/restaurant/table.hpp"
#include "game/restaurant/visitor.hpp"
#include "game/restaurant/visitor_spawner.hpp"
#include "game/shop/circle_slider_shopper.hpp"
#include "game/shop/sorting_order_transform.hpp"

namespace game {
namespace {

constexpr float kWaiterArrival = 0.01f;  // within this the waiter is put on its target

}  // namespace

void Waiter::Start() {
  if (!spawner) spawner = world().FindObjectOfType<VisitorSpawner>(true);
  layers_.Collect(gameObject());
  InitializeProductsSprite();
  MetagameEventManager::OnUpdateFoodController().AddListener(this,
                                                             &Waiter::InitializeProductsSprite);
  // Taken before the routine starts, as each service ends with a walk back to this place.
  startPosition = transform().position();
  layers_.Apply(SortingOrderTransform::GetSortingOrder(startPosition));
  StartRoutine(WaiterRoutine());
}

void Waiter::InitializeProductsSprite() {
  productsSprite = SpriteFoodManager::GetActiveSprites(foodInfo);
}

bool Waiter::IsVisitorAtTable(const Visitor& visitor) const {
  const eng::Ref<eng::GameObject>& table = visitor.TargetTable();
  if (!table) return false;
  // Strictly less: a guest 0.2 units away counts as seated, one at exactly 0.3 does not.
  return (visitor.transform().position() - table->transform().position()).Length() <
         kVisitorAtTable;
}

void Waiter::DisplayProduct(int productIndex) {
  if (!spriteRendererProducts) return;
  // An index outside the list shows nothing, so the waiter walks on without a picture.
  if (productIndex < 0 || productIndex >= static_cast<int>(productsSprite.size())) return;
  ShowSprite(*spriteRendererProducts, productsSprite[static_cast<std::size_t>(productIndex)]);
  spriteRendererProducts->gameObject().SetActive(true);
}

void Waiter::HideProduct() {
  if (spriteRendererProducts) spriteRendererProducts->gameObject().SetActive(false);
}

void Waiter::TakeVisitor() {
  if (!spawner) return;
  for (const eng::Ref<eng::GameObject>& object : spawner->ActiveVisitors()) {
    if (!object || !object->activeInHierarchy()) continue;
    Visitor* visitor = object->GetComponent<Visitor>();
    // A guest has a target table from the moment it picks one, while still walking; the distance
    // test holds the waiter back until it gets there.
    if (!visitor || visitor->HasOrder() || visitor->IsBeingServed() || !visitor->TargetTable() ||
        !IsVisitorAtTable(*visitor))
      continue;
    // Nothing is awaited between the test and this mark, so two waiters cannot claim the same
    // guest.
    visitor->SetBeingServed(true);
    currentVisitor = visitor;
    visit_ = visitor->VisitNumber();
    isAvailable = false;
    const Table* table = visitor->TargetTable()->GetComponent<Table>();
    if (!table) world().log().Error("Table script not found on target table!");
    // Without a Table (or its point) the waiter serves from the table's own point.
    currentWaiterPosition =
        table && table->WaiterPosition() ? table->WaiterPosition() : visitor->TargetTable();
    return;
  }
}

bool Waiter::StillServing() const {
  const Visitor* visitor = currentVisitor.get();
  // The figure may be back as another guest: claimed on visit 3 and now on visit 4, it no longer
  // counts. An inactive figure has left the room.
  return visitor && visitor->VisitNumber() == visit_ && visitor->gameObject().activeInHierarchy() &&
         visitor->IsBeingServed() && !visitor->HasOrder() && currentWaiterPosition;
}

void Waiter::LetGo() {
  // On a later visit the mark may belong to another waiter, so it is cleared only for the visit
  // this one took.
  if (Visitor* visitor = currentVisitor.get(); visitor && visitor->VisitNumber() == visit_)
    visitor->SetBeingServed(false);
  currentVisitor.reset();
  currentWaiterPosition.reset();
  isDelivering = false;
  isAvailable = true;
}

void Waiter::StartRing() {
  if (circleSliderShopper) circleSliderShopper->StartSlider();
}

eng::Routine Waiter::WaiterRoutine() {
  for (;;) {
    if (!currentVisitor) TakeVisitor();
    if (currentVisitor && !isDelivering) {
      // One service; a visitor gone meanwhile ends it early and the waiter goes back.
      do {
        // The body runs once; `do ... while (false)` is there so that a break lands on the
        // clean-up below.
        co_await MoveToTarget(currentWaiterPosition);
        if (!StillServing()) break;
        StartRing();
        co_await eng::Wait(kTakeOrderSeconds);
        if (!StillServing()) break;
        // Read while the claim holds, so the dish is known even if the guest leaves during the
        // walk to the counter.
        currentProductIndex = currentVisitor->GetProductIndex();
        co_await MoveToTarget(counter);
        StartRing();
        co_await eng::Wait(kCounterSeconds);
        if (!StillServing()) break;
        DisplayProduct(currentProductIndex);
        isDelivering = true;
        co_await MoveToTarget(currentWaiterPosition);
        if (!StillServing()) break;
        co_await eng::Wait(kHandOverSeconds);
        if (!StillServing()) break;
        HideProduct();
        // Sets the guest's hasOrder, so StillServing is false from here on and the guest starts to
        // leave.
        currentVisitor->ReceiveOrder();
      } while (false);
      HideProduct();
      // isAvailable turns true before the walk back, yet the next guest is taken only after it, as
      // the loop awaits that walk.
      LetGo();
      co_await MoveToTarget(startPosition);
    }
    // An idle waiter reaches no other await, so without this the loop would never give the frame
    // back.
    co_await eng::NextFrame();
  }
}

// The position is copied when the walk begins; a target that moves later is not followed.
eng::WaitAwaiter Waiter::MoveToTarget(eng::Vec3 target) {
  target_ = target;
  return eng::Until([this] { return StepToTarget(); });
}

eng::WaitAwaiter Waiter::MoveToTarget(const eng::Ref<eng::GameObject>& target) {
  // An empty target becomes the waiter's own position, which counts as reached at once.
  return MoveToTarget(target ? target->transform().position() : transform().position());
}

bool Waiter::StepToTarget() {
  eng::Transform& t = transform();
  if ((target_ - t.position()).Length() <= kWaiterArrival) {
    t.setPosition(target_);
    return true;
  }
  // The wait asks more than once in a frame; the figure steps once.
  const long long frame = world().frameCount();
  if (frame == steppedFrame_) return false;
  steppedFrame_ = frame;
  // At moveSpeed 2 and a frame of 0.02 s this moves at most 0.04 units.
  t.setPosition(StepTowards(t.position(), target_, moveSpeed * world().deltaTime()));
  layers_.Apply(SortingOrderTransform::GetSortingOrder(t.position()));
  // Tested again after the step, so arrival is reported in this call and not a frame later.
  if ((target_ - t.position()).Length() > kWaiterArrival) return false;
  t.setPosition(target_);
  return true;
}

}  // namespace game
