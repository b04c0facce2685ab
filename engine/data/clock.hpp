#pragma once
// Wall-clock time, injectable so that tests and the headless runner can move it.

#include <chrono>

namespace eng {

// A reading of a wall clock. Local readings are kept as the clock face shows them (the zone
// offset already added), so local and universal readings are only ever compared with their own
// kind.
using TimePoint = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint UtcNow() const = 0;
  virtual TimePoint LocalNow() const = 0;
};

class SystemClock final : public Clock {
 public:
  TimePoint UtcNow() const override;
  TimePoint LocalNow() const override;
};

// A clock that stands still until moved; local time is universal time plus a fixed offset.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(TimePoint utc, std::chrono::seconds localOffset = std::chrono::seconds{0});
  static ManualClock StartingNow();  // the system's current readings, on a whole second
  TimePoint UtcNow() const override { return utc_; }
  TimePoint LocalNow() const override { return utc_ + offset_; }
  void Advance(std::chrono::microseconds by) { utc_ += by; }
  void AdvanceSeconds(double seconds);
  void Set(TimePoint utc) { utc_ = utc; }

 private:
  TimePoint utc_;
  std::chrono::seconds offset_;
};

}  // namespace eng
