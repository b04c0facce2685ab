#pragma once
// A seller of the pond shop. For each unit a customer wants it walks from the counter by its
// two waypoints to the product's shelf, picks the product up, and walks back the same way to
// where it stood; after the last unit the customer has its order. It has no home: it stays
// where the last service left it.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/flow/routine.hpp"
#include "game/shop/figure_motion.hpp"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace game {

class Customer;

class Seller : public eng::Component {
  LK_COMPONENT(Seller)
  LK_FIELDS(productPlayer, counterPosition, intermediatePoint1, intermediatePoint2, speed,
            spriteRendererProducts, productsSprite, productPositions, originalPosition, isBusy)

 public:
  eng::Ref<eng::GameObject> productPlayer;    // the carried product
  eng::Ref<eng::GameObject> counterPosition;  // its y and z: where it stands at the counter
  eng::Ref<eng::GameObject> intermediatePoint1;
  eng::Ref<eng::GameObject> intermediatePoint2;
  float speed = 2;  // units per second
  eng::Ref<eng::SpriteRenderer> spriteRendererProducts;
  std::vector<std::string> productsSprite;                  // by product index
  std::vector<eng::Ref<eng::GameObject>> productPositions;  // the shelves, by product index

  // Serves `customer` to its end, or to the first configuration error; busy meanwhile.
  eng::Routine ProcessOrder(eng::Ref<Customer> customer);
  bool IsBusy() const { return isBusy; }
  eng::Routine MoveToCustomer(eng::Ref<Customer> customer);
  eng::Routine MoveToPosition(eng::Vec3 target);

 protected:
  void Awake() override;

 private:
  // One frame's step of a walk; whether the seller stands at the target (and did not move).
  bool StepTowardsTarget(eng::Vec3 target);

  eng::Vec3 originalPosition{};
  bool isBusy = false;
  FigureLayers layers_;
};

}  // namespace game
