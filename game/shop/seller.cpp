/*
 * Plays out a service as one coroutine: wait until the customer stands in the queue, walk to the
 * counter in front of it, then make one round trip to the shelf per unit. Every walk repeats
 * StepTowardsTarget once a frame, which moves the body and renews its drawing order together.
 * isBusy is raised first and lowered on each way out of ProcessOrder; an exit that missed it would
 * keep the seller from being chosen again.
 */
#include "game/shop/seller.hpp"

#include <array>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/shop/customer.hpp"
#include "game/shop/sorting_order_transform.hpp"

namespace game {
namespace {
constexpr double kPickSeconds = 0.5;  // at the shelf, and again at the counter
}

void Seller::Awake() {
  // Collect comes first, as Apply has nothing to reorder until the renderers are recorded.
  layers_.Collect(gameObject());
  layers_.Apply(SortingOrderTransform::GetSortingOrder(transform().position()));
}

eng::Routine Seller::ProcessOrder(eng::Ref<Customer> customer) {
  // Set before the first wait, so the queue's search sees this seller as taken once the routine
  // has begun.
  isBusy = true;
  co_await MoveToCustomer(customer);
  if (!customer) {  // gone meanwhile: nothing left to serve
    isBusy = false;
    co_return;
  }
  // Product and amount are read once, so the number of trips is fixed here. An amount of 0 skips
  // the loop and completes the order at once.
  const int product = customer->GetProductIndex();
  const int amount = customer->GetProductAmount();
  const auto index = static_cast<std::size_t>(product);
  for (int unit = 0; unit < amount; ++unit) {
    if (product < 0 || index >= productsSprite.size()) {
      world().log().Error("Индекс товара (" + std::to_string(product) +
                          ") выходит за пределы массива продуктов!");
      isBusy = false;
      co_return;
    }
    spriteRendererProducts->setSprite(productsSprite[index]);
    if (index >= productPositions.size()) {
      world().log().Error("Для товара с индексом " + std::to_string(product) +
                          " не указана позиция в массиве productPositions!");
      isBusy = false;
      co_return;
    }
    // Taken anew for each unit, so the way back ends where this trip began.
    originalPosition = transform().position();
    const eng::Vec3 first = intermediatePoint1->transform().position();
    const eng::Vec3 second = intermediatePoint2->transform().position();
    // The legs are walked here rather than as routines of their own, which would each make a
    // routine frame: a busy shop walks a leg every few tenths of a second.
    const std::array<eng::Vec3, 3> out{first, second,
                                       productPositions[index]->transform().position()};
    for (const eng::Vec3& leg : out)
      while (!StepTowardsTarget(leg)) co_await eng::NextFrame();
    productPlayer->SetActive(true);
    co_await eng::Wait(kPickSeconds);
    // The same waypoints in reverse order, so the seller retraces its path.
    const std::array<eng::Vec3, 3> back{second, first, originalPosition};
    for (const eng::Vec3& leg : back)
      while (!StepTowardsTarget(leg)) co_await eng::NextFrame();
    productPlayer->SetActive(true);
    co_await eng::Wait(kPickSeconds);
    // The customer may have gone during the walks and waits, so it is tested before the handover;
    // the carried product is hidden and the seller released.
    if (!customer) {
      productPlayer->SetActive(false);
      isBusy = false;
      co_return;
    }
    customer->DecreaseProductAmount();
    productPlayer->SetActive(false);
  }
  customer->ReceiveOrder();
  isBusy = false;
}

eng::Routine Seller::MoveToCustomer(eng::Ref<Customer> customer) {
  while (customer && !customer->IsInQueue()) co_await eng::NextFrame();
  if (!customer) co_return;
  const eng::Vec3 counter = counterPosition->transform().position();
  // Takes x from the customer and y and z from the counter: customer (3, 1, 0) and counter (0, 2,
  // 0) give (3, 2, 0).
  const eng::Vec3 target{customer->transform().position().x, counter.y, counter.z};
  while (!StepTowardsTarget(target)) co_await eng::NextFrame();
}

eng::Routine Seller::MoveToPosition(eng::Vec3 target) {
  while (!StepTowardsTarget(target)) co_await eng::NextFrame();
}

bool Seller::StepTowardsTarget(eng::Vec3 target) {
  eng::Transform& body = transform();
  const eng::Vec3 at = body.position();
  // Tested before moving, so a leg whose end is already within reach costs no frame.
  if (HasArrived(at, target)) return true;
  // At speed 2 and a frame time of 0.02 the step is at most 0.04 units.
  const eng::Vec3 next = StepTowards(at, target, speed * world().deltaTime());
  body.setPosition(next);
  layers_.Apply(SortingOrderTransform::GetSortingOrder(next));
  return false;
}

}  // namespace game
