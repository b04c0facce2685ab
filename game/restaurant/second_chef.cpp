/*
 * Runs one endless routine that walks the chef between two points and shows the dish of a waiter
 * found at its counter. Waiters are checked in list order and served one at a time, so a later one
 * waits until the chef is back. Each walk stores its target in a shared field and is advanced by a
 * polled step function, so two walks must not overlap. Purchase events rebuild the sprite list
 * that the order indexes point into.
 */
#include "game/restaurant/second_chef.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/sprite_animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/restaurant/show_sprite.hpp"
#include "game/restaurant/sprite_food_manager.hpp"
#include "game/restaurant/waiter.hpp"
#include "game/shop/sorting_order_transform.hpp"

namespace game {
namespace {

constexpr float kChefArrival = 0.01f;

}  // namespace

void SecondChef::Start() {
  InitializeProductsSprite();
  MetagameEventManager::OnUpdateFoodController().AddListener(this,
                                                             &SecondChef::InitializeProductsSprite);
  if (waiters.empty()) world().log().Error("No waiters found in the scene!");
  transform().setPosition(point1->transform().position());
  if (spriteRenderer)
    spriteRenderer->setSortingOrder(SortingOrderTransform::GetSortingOrder(transform().position()));
  StartRoutine(SecondChefRoutine());
}

void SecondChef::InitializeProductsSprite() {
  productsSprite = SpriteFoodManager::GetActiveSprites(foodInfo);
}

void SecondChef::DisplayProduct(int productIndex) {
  // The index counts bought dishes with a picture, not foodInfo entries: with the first and third
  // of three bought, 1 means the third. An index outside the list leaves the display as it was.
  if (productIndex < 0 || productIndex >= static_cast<int>(productsSprite.size())) return;
  if (spriteRendererProducts)
    ShowSprite(*spriteRendererProducts, productsSprite[static_cast<std::size_t>(productIndex)]);
  if (productChef) productChef->SetActive(true);
}

void SecondChef::HideProduct() {
  if (productChef) productChef->SetActive(false);
}

void SecondChef::ChangeAnimation(const std::string& animation) {
  if (animation == currentAnimation) return;
  if (animationPlay) animationPlay->Play(animation);
  currentAnimation = animation;
}

bool SecondChef::AtCounter(std::size_t index) const {
  const Waiter* waiter = waiters[index].get();
  // A missing waiter or counter reads as gone, which lets the routine's wait end.
  if (!waiter || !waiter->counter) return false;
  const eng::Vec3 way = waiter->transform().position() - waiter->counter->transform().position();
  return way.Length() < kWaiterAtCounter;
}

eng::Routine SecondChef::SecondChefRoutine() {
  for (;;) {
    for (std::size_t i = 0; i < waiters.size(); ++i) {
      if (!AtCounter(i)) continue;
      currentOrderIndex = waiters[i]->GetCurrentOrderIndex();
      DisplayProduct(currentOrderIndex);
      ChangeAnimation(kServingAnimation);
      co_await MoveToTarget(point2);
      // If the waiter left during the walk, the condition is already false here and the chef turns
      // back.
      co_await eng::While([this, i] { return AtCounter(i); });
      HideProduct();
      ChangeAnimation(kIdleAnimation);
      co_await MoveToTarget(point1);
    }
    // Without this pause a pass that finds nobody would loop forever within one frame.
    co_await eng::NextFrame();
  }
}

eng::WaitAwaiter SecondChef::MoveToTarget(const eng::Ref<eng::GameObject>& target) {
  targetX_ = target->transform().position().x;
  return eng::Until([this] { return StepToTarget(); });
}

bool SecondChef::StepToTarget() {
  eng::Transform& t = transform();
  eng::Vec3 at = t.position();
  if (std::abs(at.x - targetX_) > kChefArrival) {
    // The wait asks more than once in a frame; the chef steps once.
    const long long frame = world().frameCount();
    if (frame == steppedFrame_) return false;
    steppedFrame_ = frame;
    const float step = moveSpeed * world().deltaTime();
    const float way = targetX_ - at.x;
    // The last step is cut to the distance left, so the chef cannot overshoot: with a step of 0.05
    // and 0.03 to go, it moves 0.03.
    at.x += std::abs(way) <= step ? way : std::copysign(step, way);
    t.setPosition(at);
    if (std::abs(at.x - targetX_) > kChefArrival) return false;
  }
  at.x = targetX_;
  t.setPosition(at);
  if (spriteRenderer) spriteRenderer->setSortingOrder(SortingOrderTransform::GetSortingOrder(at));
  return true;
}

}  // namespace game
