#pragma once
// A guest of the restaurant. It walks in by the entrance and the midway point, takes the first
// free table (or, with none free, is sent away there), sits down showing the dish it wants,
// waits until a waiter brings it, may leave a tip coin beside the table, and walks out by the
// pre-exit points; at the exit its table is free again and it is removed. A visitor restored
// seated sits at its table again at once and waits for a waiter.
//
// Every frame of a walk it steps straight towards its target by at most moveSpeed x frame time
// until it stands no more than 0.1 units from it, and is layered by its height (lower on the
// screen, in front). Seated, it sits behind its table: the body rises by `seatRise` and the
// figure draws `seatedOrderOffset` behind the table's own order.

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

class RestaurantManager;
class VisitorSpawner;

class Visitor : public eng::Component {
  LK_COMPONENT(Visitor)
  LK_FIELDS(foodInfo, productVisitor, spriteRenderer, visitorSprite, entrance, midwayPoint, tables,
            exit, preExitPoint1, preExitPoint2, targetTable, hasOrder, spawner, currentTarget,
            moveSpeed, manager, spriteRendererProducts, productsSprite, countVisitor, cuntProdukt,
            isBeingServed, tipCoinPrefab, tipProbability, isSeated, tableIndex)

 public:
  std::vector<FoodInfoRef> foodInfo;                     // the dish table
  eng::Ref<eng::GameObject> productVisitor;              // the order bubble, shown while it waits
  eng::Ref<eng::SpriteRenderer> spriteRenderer;          // the body
  std::vector<std::string> visitorSprite;                // the possible looks
  eng::Ref<eng::SpriteRenderer> spriteRendererProducts;  // the wanted dish in the bubble
  std::string tipCoinPrefab;                             // template of a tip coin
  float tipProbability = 0.5f;
  float moveSpeed = 1;               // units per second
  float seatRise = 0;                // how far the body rises when it sits down
  int seatedOrderOffset = 0;         // orders behind its table while seated
  eng::Ref<VisitorSpawner> spawner;  // told when the visitor is removed

  void Initialize(const eng::Ref<eng::GameObject>& entrance,
                  const eng::Ref<eng::GameObject>& midwayPoint,
                  const std::vector<eng::Ref<eng::GameObject>>& tables,
                  const eng::Ref<eng::GameObject>& preExitPoint1,
                  const eng::Ref<eng::GameObject>& preExitPoint2,
                  const eng::Ref<eng::GameObject>& exit, RestaurantManager* manager,
                  int cuntProdukt);
  void ProductActive();
  void VisitorActive();
  void InitializeProductsSprite();
  void StartVisitorRoutine();
  void ShowTip();
  // Called by the waiter with the dish: the visitor is served and leaves.
  void ReceiveOrder();
  int GetProductIndex() const { return cuntProdukt; }
  bool HasOrder() const { return hasOrder; }
  void SetHasOrder(bool value) { hasOrder = value; }
  const eng::Ref<eng::GameObject>& TargetTable() const { return targetTable; }
  bool IsBeingServed() const { return isBeingServed; }
  void SetBeingServed(bool value) { isBeingServed = value; }
  bool IsSeated() const { return isSeated; }
  int TableIndex() const { return tableIndex; }
  // Restored at table `index`: it sits there again when its routine starts.
  void SetSeated(int index);
  // A visitor the spawner sends in again after it was removed: no dish, no table, a new look.
  void BeginVisit();
  // Frees its table and leaves the room (through its spawner, which keeps it for later).
  void Remove();
  // Counts the visits of this figure, so a waiter knows the guest it took from a later one.
  int VisitNumber() const { return visitNumber_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Routine VisitorRoutine();
  // A walk to `target`, awaited by the routine; it steps once a frame.
  eng::WaitAwaiter MoveToTarget(eng::Vec3 target);
  bool StepToTarget();
  void TakeTable(int index);
  void FreeOwnTable();
  void SitDown(bool sitting);
  void Layer();

  eng::Ref<eng::GameObject> entrance;
  eng::Ref<eng::GameObject> midwayPoint;
  std::vector<eng::Ref<eng::GameObject>> tables;
  eng::Ref<eng::GameObject> exit;
  eng::Ref<eng::GameObject> preExitPoint1;
  eng::Ref<eng::GameObject> preExitPoint2;
  eng::Ref<RestaurantManager> manager;
  eng::Ref<eng::GameObject> targetTable;
  bool hasOrder = false;
  eng::Vec3 currentTarget{};
  std::vector<std::string> productsSprite;  // pictures of the bought dishes
  int countVisitor = 0;
  int cuntProdukt = 0;
  bool isBeingServed = false;
  bool isSeated = false;
  int tableIndex = -1;

  int visitNumber_ = 0;
  bool sitting_ = false;     // drawn seated behind its table
  bool holdsTable_ = false;  // it has marked its table taken and not freed it yet
  long long steppedFrame_ = -1;
  FigureLayers layers_;
};

}  // namespace game
