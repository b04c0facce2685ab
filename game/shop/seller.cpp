#include "game/shop/seller.hpp"

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/shop/customer.hpp"
#include "game/shop/sorting_order_transform.hpp"

namespace game {
namespace {
constexpr double kPickSeconds = 0.5;  // at the shelf, and again at the counter
}

void Seller::Awake() {
  layers_.Collect(gameObject());
  layers_.Apply(SortingOrderTransform::GetSortingOrder(transform().position()));
}

eng::Routine Seller::ProcessOrder(eng::Ref<Customer> customer) {
  isBusy = true;
  co_await MoveToCustomer(customer);
  if (!customer) {  // gone meanwhile: nothing left to serve
    isBusy = false;
    co_return;
  }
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
    originalPosition = transform().position();
    co_await MoveToPosition(intermediatePoint1->transform().position());
    co_await MoveToPosition(intermediatePoint2->transform().position());
    co_await MoveToPosition(productPositions[index]->transform().position());
    productPlayer->SetActive(true);
    co_await eng::Wait(kPickSeconds);
    co_await MoveToPosition(intermediatePoint2->transform().position());
    co_await MoveToPosition(intermediatePoint1->transform().position());
    co_await MoveToPosition(originalPosition);
    productPlayer->SetActive(true);
    co_await eng::Wait(kPickSeconds);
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
  co_await MoveToPosition({customer->transform().position().x, counter.y, counter.z});
}

eng::Routine Seller::MoveToPosition(eng::Vec3 target) {
  eng::Transform& body = transform();
  while (!HasArrived(body.position(), target)) {
    StepTowards(body, target, speed * world().deltaTime());
    layers_.Apply(SortingOrderTransform::GetSortingOrder(body.position()));
    co_await eng::NextFrame();
  }
}

}  // namespace game
