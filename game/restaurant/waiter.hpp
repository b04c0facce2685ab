#pragma once
// A waiter. It looks through the visitors in the order they came in for the first one seated at
// its table (less than 0.3 units from it) with no dish and no waiter, walks to that table's
// waiter point, takes the order (1 s, the progress ring shown), fetches the dish at the counter
// (1 s, the ring again), carries it to the table, hands it over (1 s) and walks back to where it
// started. Every frame of a walk it steps towards its target by at most moveSpeed x frame time
// and is layered by its height; within 0.01 units it is put on the target.
//
// A visitor whose table has no Table is served from the table's own point (the error is logged),
// and a visitor that leaves the room while served is let go: the waiter is never held for ever.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/flow/routine.hpp"
#include "game/restaurant/food_info.hpp"
#include "game/shop/figure_motion.hpp"

namespace eng {
class SpriteRenderer;
}

namespace game {

class CircleSliderShopper;
class Visitor;
class VisitorSpawner;

class Waiter : public eng::Component {
  LK_COMPONENT(Waiter)
  LK_FIELDS(foodInfo, circleSliderShopper, spriteRenderer, counter, moveSpeed,
            spriteRendererProducts, spawner, productsSprite, currentVisitor, currentWaiterPosition,
            isDelivering, currentProductIndex, isAvailable, startPosition)

 public:
  static constexpr float kVisitorAtTable = 0.3f;  // a visitor nearer its table than this is seated
  static constexpr double kTakeOrderSeconds = 1;
  static constexpr double kCounterSeconds = 1;
  static constexpr double kHandOverSeconds = 1;

  std::vector<FoodInfoRef> foodInfo;  // the dish table
  eng::Ref<CircleSliderShopper> circleSliderShopper;
  eng::Ref<eng::SpriteRenderer> spriteRenderer;          // the body
  eng::Ref<eng::GameObject> counter;                     // where the dishes are picked up
  float moveSpeed = 1;                                   // units per second
  eng::Ref<eng::SpriteRenderer> spriteRendererProducts;  // the carried dish
  eng::Ref<VisitorSpawner> spawner;  // whose visitors it serves (the scene's when unset)

  bool IsVisitorAtTable(const Visitor& visitor) const;
  void DisplayProduct(int productIndex);
  void HideProduct();
  int GetCurrentOrderIndex() const { return currentProductIndex; }
  bool IsAvailable() const { return isAvailable; }
  bool IsDelivering() const { return isDelivering; }
  void InitializeProductsSprite();

 protected:
  void Start() override;

 private:
  eng::Routine WaiterRoutine();
  eng::WaitAwaiter MoveToTarget(eng::Vec3 target);
  eng::WaitAwaiter MoveToTarget(const eng::Ref<eng::GameObject>& target);
  bool StepToTarget();
  void TakeVisitor();
  // The visitor it took is still there, waiting for this waiter's dish.
  bool StillServing() const;
  void LetGo();
  void StartRing();

  std::vector<std::string> productsSprite;  // pictures of the bought dishes
  eng::Ref<Visitor> currentVisitor;
  eng::Ref<eng::GameObject> currentWaiterPosition;  // where it stands at that visitor's table
  bool isDelivering = false;
  int currentProductIndex = 0;
  bool isAvailable = true;
  eng::Vec3 startPosition{};

  int visit_ = 0;  // the visit of the visitor it took
  eng::Vec3 target_{};
  long long steppedFrame_ = -1;
  FigureLayers layers_;
};

}  // namespace game
