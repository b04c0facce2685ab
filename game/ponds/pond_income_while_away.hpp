#pragma once
// The automated ponds go on earning while the player is in the other scene. Leaving the pond
// scene through its switch stores the moment; coming back pays the automated stands' live income
// (each stand's income per cycle over its cycle time, as they stand on return) for the time spent
// playing elsewhere, and shows it rising under the coin counter.
//
// The offline panel keeps paying for the time the game was closed, from the exit time that the
// switches, the pause and the quit write. So that no second is paid twice, only time the game ran
// counts here: the stored moment is moved on by every stretch the game lay paused or closed
// while the player was away (a restart in the other scene, a pause there, a close while paused),
// and a return after a restart ends at the exit time the closed game left. A clock that went
// backwards pays nothing.

#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
#include "engine/data/clock.hpp"

namespace eng {
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

class InventoryController;

class PondIncomeWhileAway : public eng::Component {
  LK_COMPONENT(PondIncomeWhileAway)
  LK_FIELDS(pondScene, floatingLayer, coinsCounter, secondsAway_, paid_)

 public:
  bool pondScene = false;                     // here the ponds earn; elsewhere the time counts
  eng::Ref<eng::GameObject> floatingLayer;    // the canvas the "+amount" is made under
  eng::Ref<eng::RectTransform> coinsCounter;  // it rises into this

  // The player switches from the pond scene to the other one.
  void LeavePonds();

  // The stands' live income for `seconds`: every bought, automated stand's income per cycle,
  // times the seconds over its cycle time (a part of a cycle pays its part).
  static eng::BigAmount LiveIncome(const std::vector<InventoryController*>& stands, double seconds);

  double secondsAway() const { return secondsAway_; }   // counted on this return
  const eng::BigAmount& paid() const { return paid_; }  // paid on this return

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  std::optional<eng::TimePoint> StoredLeftAt() const;
  // Keeps `alreadyAway` of running time counted and starts counting again now.
  void CountOnFromNow(std::chrono::microseconds alreadyAway);
  eng::Routine PayOnceStandsRun();
  void ShowPaid();

  bool firstScene_ = false;  // the first scene of this run of the game
  std::optional<eng::TimePoint> leftAt_;
  std::optional<eng::TimePoint> lastExit_;
  std::optional<eng::TimePoint> pausedAt_;
  double secondsAway_ = 0;
  eng::BigAmount paid_;
};

}  // namespace game
