/*
 * Drives one customer through routines: a timer that raises the impatient face, and walks that
 * advance one step a frame. JoinQueue starts the walk to a spot; ReceiveOrder and
 * LeaveWithoutOrder stop it, flag the customer as going and start the walk to the exit.
 * MoveToPosition reads those flags on arrival to decide whether the figure is removed. Recycle
 * resets this state so the same object can serve as another customer.
 */
#include "game/shop/customer.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "game/shop/customer_spawner.hpp"
#include "game/shop/queue_manager.hpp"
#include "game/shop/sorting_order_transform.hpp"

namespace game {
namespace {
constexpr float kSamePoint = 0.00001f;  // positions this close are the same point
}

void Customer::Awake() {
  layers_.Collect(gameObject());
  CustomerActive();
}

void Customer::Start() {
  BeginWaiting();
}

void Customer::BeginWaiting() {
  if (smailik1) smailik1->SetActive(false);
  if (smailik2) smailik2->SetActive(false);
  if (isLeaving) {  // turned away before its first frame
    if (smailik1) smailik1->SetActive(true);
    return;
  }
  timerActive = true;
  StartRoutine(TotalWaitTimer());
}

// The flags are cleared before BeginWaiting, which would take a leftover isLeaving for a refusal
// and start no timer.
void Customer::Recycle() {
  hasOrder = false;
  isInQueue = false;
  isBeingServed = false;
  currentQueuePosition.reset();
  queueManager.reset();
  selectedProductIndex = 0;
  productAmount = 0;
  totalTime = 0;
  timerActive = false;
  isWaitingTooLong = false;
  isLeaving = false;
  joining_ = {};
  productCustomerS->SetActive(false);
  productCustomerF->SetActive(false);
  CustomerActive();
  BeginWaiting();
}

void Customer::Remove() {
  if (CustomerSpawner* spawner = spawner_.get()) {
    spawner->ReturnCustomer(*this);
  } else {
    world().Destroy(gameObject());
  }
}

// With no looks listed, the current sprite and countCustomer stay as they are.
void Customer::CustomerActive() {
  if (customerSprite.empty()) return;
  countCustomer = world().random().Range(0, static_cast<int>(customerSprite.size()));
  spriteRenderer->setSprite(customerSprite[static_cast<std::size_t>(countCustomer)]);
}

eng::Routine Customer::TotalWaitTimer() {
  // One wait to the threshold rather than a step every frame: the frame that reaches it is the
  // same, and a busy shop has a timer running for every waiting customer.
  totalTime = 0;
  const double start = world().time();
  co_await eng::Wait(waitThreshold);
  totalTime = static_cast<float>(world().time() - start);
  // The customer may have been served or sent away during the wait; the impatient face must not
  // appear then.
  if (!timerActive || hasOrder) co_return;
  smailik1->SetActive(true);
  isWaitingTooLong = true;
}

void Customer::JoinQueue(eng::Ref<eng::GameObject> spot) {
  // The spot's position is read once here, so moving the spot later does not redirect the walk.
  // The id is kept for StopJoining.
  joining_ = StartRoutine(MoveWithIntermediatePoint(spot->transform().position()));
}

eng::Routine Customer::MoveWithIntermediatePoint(eng::Vec3 target) {
  ApplySortingOrder();
  // A spot at (2, 1) with both offsets 0.5 is approached by way of (2.5, 1.5); the bubble appears
  // there, before the last short leg.
  co_await MoveToPosition(target + eng::Vec3{offsetX, offsetY, 0});
  productCustomerS->SetActive(true);
  co_await MoveToPosition(target);
}

eng::Routine Customer::MoveToPosition(eng::Vec3 target) {
  eng::Transform& body = transform();
  for (eng::Vec3 at = body.position(); !HasArrived(at, target); at = body.position()) {
    const eng::Vec3 next = StepTowards(at, target, speed * world().deltaTime());
    body.setPosition(next);
    layers_.Apply(SortingOrderTransform::GetSortingOrder(next));
    co_await eng::NextFrame();
  }
  const bool toExit = IsExit(target);
  // Set at the first arrival away from the exit, which for a joining customer is already the
  // approach point.
  if (!isInQueue && !toExit) isInQueue = true;
  if ((hasOrder || isLeaving) && toExit) {
    Remove();
    // Remove may destroy this object or hand it back to the spawner, so nothing below may run
    // after it.
    co_return;
  }
  ApplySortingOrder();
}

// Compares the walk's target, not the figure's own position, with the exit. Without an exit no
// point counts as one.
bool Customer::IsExit(eng::Vec3 point) const {
  if (!exitPosition) return false;
  const eng::Vec3 exit = exitPosition->transform().position();
  return std::abs(point.x - exit.x) < kSamePoint && std::abs(point.y - exit.y) < kSamePoint &&
         std::abs(point.z - exit.z) < kSamePoint;
}

bool Customer::ValidProduct(int index) const {
  return index >= 0 && index < static_cast<int>(productsSprite.size());
}

void Customer::SetProductDetails(int productIndex, int amount) {
  selectedProductIndex = productIndex;
  productAmount = amount;
  if (ValidProduct(productIndex)) {
    spriteRendererProductsS->setSprite(productsSprite[static_cast<std::size_t>(productIndex)]);
  } else {
    world().log().Error("Индекс товара (" + std::to_string(productIndex) + ") вне диапазона!");
    if (spriteRendererProductsS) spriteRendererProductsS->setSprite("");
  }
  // The amount is shown even when the product index was out of range.
  amountProductsText->setText(std::to_string(amount));
}

// Going from 2 to 1 shows "1"; going from 1 to 0 blanks the number. Finishing the order is left to
// ReceiveOrder.
void Customer::DecreaseProductAmount() {
  --productAmount;
  amountProductsText->setText(productAmount > 0 ? std::to_string(productAmount) : std::string());
}

void Customer::ReceiveOrder() {
  // Must be set before the walk out: MoveToPosition removes a customer at the exit if it has an
  // order or is leaving.
  hasOrder = true;
  timerActive = false;
  StopJoining();
  productCustomerS->SetActive(false);
  productCustomerF->SetActive(true);
  spriteRendererProductsF->setSprite(
      ValidProduct(selectedProductIndex)
          ? productsSprite[static_cast<std::size_t>(selectedProductIndex)]
          : std::string());
  if (queueManager) queueManager->HandleTipChance(currentQueuePosition);
  if (smailik1->activeSelf()) smailik1->SetActive(false);
  smailik2->SetActive(true);
  WalkOut();
}

void Customer::LeaveWithoutOrder() {
  isLeaving = true;
  timerActive = false;
  StopJoining();
  if (productCustomerS) productCustomerS->SetActive(false);
  // Before Start the face is left alone, because BeginWaiting would hide it again; it shows the
  // face itself when it finds isLeaving set.
  if (started() && smailik1) smailik1->SetActive(true);
  WalkOut();
}

void Customer::WalkOut() {
  // Without an exit there is nowhere to walk to: the figure goes at once rather than stand
  // in the shop for ever.
  if (!exitPosition) {
    Remove();
    return;
  }
  StartRoutine(MoveToPosition(exitPosition->transform().position()));
}

void Customer::StopJoining() {
  // The walk onto the spot gives way to the walk out.
  if (joining_) StopRoutine(joining_);
  joining_ = {};
}

void Customer::ApplySortingOrder() {
  layers_.Apply(SortingOrderTransform::GetSortingOrder(transform().position()));
}

}  // namespace game
