#pragma once
// A customer of the pond shop. Made at the spawn point (or restored), it walks to its waiting
// spot by way of an approach point beside it, shows the wanted product and the units left in
// its wish bubble, grows impatient after `waitThreshold` seconds, takes its units one by one
// from a seller and walks to the exit carrying the product, where it is removed (or, made by a
// spawner, kept by it for a later customer). One the queue does not take, or lets go without
// its order, walks out empty-handed.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/flow/routine.hpp"
#include "game/shop/figure_motion.hpp"

namespace eng {
class GameObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace eng

namespace game {

class CustomerSpawner;
class QueueManager;

class Customer : public eng::Component {
  LK_COMPONENT(Customer)
  LK_FIELDS(productCustomerS, productCustomerF, offsetY, offsetX, customerSprite, spriteRenderer,
            exitPosition, speed, spriteRendererProductsS, spriteRendererProductsF, productsSprite,
            amountProductsText, smailik1, smailik2, waitThreshold, hasOrder, isInQueue,
            isBeingServed, currentQueuePosition, queueManager, selectedProductIndex, productAmount,
            countCustomer, totalTime, timerActive, isWaitingTooLong, isLeaving)

 public:
  eng::Ref<eng::GameObject> productCustomerS;  // the wish bubble
  eng::Ref<eng::GameObject> productCustomerF;  // the bought product, carried away
  float offsetY = 0.5f;                        // the approach point, from the spot
  float offsetX = 0.5f;
  std::vector<std::string> customerSprite;  // the possible looks
  eng::Ref<eng::SpriteRenderer> spriteRenderer;
  eng::Ref<eng::GameObject> exitPosition;
  float speed = 2;  // units per second
  eng::Ref<eng::SpriteRenderer> spriteRendererProductsS;
  eng::Ref<eng::SpriteRenderer> spriteRendererProductsF;
  std::vector<std::string> productsSprite;  // by product index
  eng::Ref<eng::TextRenderer> amountProductsText;
  eng::Ref<eng::GameObject> smailik1;  // waited too long
  eng::Ref<eng::GameObject> smailik2;  // served
  float waitThreshold = 5;             // seconds

  void CustomerActive();
  eng::Routine TotalWaitTimer();
  bool IsBeingServed() const { return isBeingServed; }
  void SetBeingServed(bool status) { isBeingServed = status; }
  bool HasOrder() const { return hasOrder; }
  void SetQueuePosition(eng::Ref<eng::GameObject> spot) { currentQueuePosition = spot; }
  const eng::Ref<eng::GameObject>& GetQueuePosition() const { return currentQueuePosition; }
  void JoinQueue(eng::Ref<eng::GameObject> spot);
  eng::Routine MoveWithIntermediatePoint(eng::Vec3 target);
  eng::Routine MoveToPosition(eng::Vec3 target);
  void SetProductDetails(int productIndex, int amount);
  void DecreaseProductAmount();
  void ReceiveOrder();
  bool IsInQueue() const { return isInQueue; }
  void SetQueueManager(eng::Ref<QueueManager> manager) { queueManager = manager; }
  int GetProductIndex() const { return selectedProductIndex; }
  int GetProductAmount() const { return productAmount; }
  // Turns away without an order (refused by a full queue, or let go after a failed service):
  // the bubble goes, the impatient face shows, and it walks to the exit to be removed there.
  void LeaveWithoutOrder();

  // A customer made by a spawner goes back to it when it leaves the shop, to come in again
  // as a new customer (Recycle) instead of being made anew.
  void SetSpawner(eng::Ref<CustomerSpawner> spawner) { spawner_ = std::move(spawner); }
  // Makes a customer that left the shop (and is shown again) a new one: a new look, no order,
  // the waiting timer from now.
  void Recycle();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool ValidProduct(int index) const;
  void ApplySortingOrder();
  void StopJoining();
  void WalkOut();
  void Remove();
  void BeginWaiting();
  bool IsExit(eng::Vec3 point) const;

  bool hasOrder = false;
  bool isInQueue = false;
  bool isBeingServed = false;
  eng::Ref<eng::GameObject> currentQueuePosition;
  eng::Ref<QueueManager> queueManager;
  int selectedProductIndex = 0;
  int productAmount = 0;
  int countCustomer = 0;
  float totalTime = 0;  // written when the timer ends
  bool timerActive = false;
  bool isWaitingTooLong = false;
  bool isLeaving = false;  // walking out without an order
  eng::RoutineId joining_;
  eng::Ref<CustomerSpawner> spawner_;
  FigureLayers layers_;
};

}  // namespace game
