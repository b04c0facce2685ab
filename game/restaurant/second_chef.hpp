#pragma once
// The chef at the pass. Whenever one of the waiters it watches stands at its counter (less than
// 0.3 units from it), it holds up that waiter's dish, plays "Player_Scale" and steps along x to
// its place at the pass; once the waiter has gone it puts the dish down, plays "Idel_Player"
// and steps back to its place in the kitchen. Its walk moves along x only, by at most moveSpeed
// x frame time a frame, and sets x exactly once within 0.01 units.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/flow/routine.hpp"
#include "game/restaurant/food_info.hpp"

namespace eng {
class SpriteAnimator;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Waiter;

class SecondChef : public eng::Component {
  LK_COMPONENT(SecondChef)
  LK_FIELDS(foodInfo, spriteRenderer, point1, point2, moveSpeed, animationPlay, productChef,
            spriteRendererProducts, productsSprite, currentAnimation, waiters, currentOrderIndex)

 public:
  static constexpr float kWaiterAtCounter = 0.3f;
  static constexpr const char* kServingAnimation = "Player_Scale";
  static constexpr const char* kIdleAnimation = "Idel_Player";

  std::vector<FoodInfoRef> foodInfo;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;  // the body
  eng::Ref<eng::GameObject> point1;              // its place in the kitchen
  eng::Ref<eng::GameObject> point2;              // its place at the pass
  float moveSpeed = 1;                           // units per second
  eng::Ref<eng::SpriteAnimator> animationPlay;
  eng::Ref<eng::GameObject> productChef;  // the dish it holds up
  eng::Ref<eng::SpriteRenderer> spriteRendererProducts;
  std::vector<eng::Ref<Waiter>> waiters;

  void DisplayProduct(int productIndex);
  void HideProduct();
  void ChangeAnimation(const std::string& animation);
  void InitializeProductsSprite();
  const std::string& CurrentAnimation() const { return currentAnimation; }
  int CurrentOrderIndex() const { return currentOrderIndex; }

 protected:
  void Start() override;

 private:
  eng::Routine SecondChefRoutine();
  eng::WaitAwaiter MoveToTarget(const eng::Ref<eng::GameObject>& target);
  bool StepToTarget();
  bool AtCounter(std::size_t waiter) const;

  std::vector<std::string> productsSprite;
  std::string currentAnimation;
  int currentOrderIndex = -1;

  float targetX_ = 0;
  long long steppedFrame_ = -1;
};

}  // namespace game
