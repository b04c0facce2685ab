#pragma once
// The idle hint: every ten seconds, the pairs of equal items on the board pulse.

namespace eng {
class World;
}  // namespace eng

namespace game {

class BoardModel;

class IdleHint {
 public:
  static constexpr float idleThreshold = 10;

  explicit IdleHint(const BoardModel& model) : model_(model) {}
  IdleHint(const IdleHint&) = delete;
  IdleHint& operator=(const IdleHint&) = delete;

  float idleTime() const { return idleTime_; }

  // Counts the frame; no touch resets the count, so the hint comes round every period.
  void HandleIdleTime(eng::World& world);
  void HighlightDuplicateItems(eng::World& world) const;
  void ResetIdleTimer() { idleTime_ = 0; }

 private:
  const BoardModel& model_;
  float idleTime_ = 0;  // seconds since the last hint
};

}  // namespace game
