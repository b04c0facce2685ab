#include "engine/data/clock.hpp"

#include <cmath>
#include <ctime>

namespace eng {
namespace {

// The machine's zone offset (daylight saving included) at the given moment.
std::chrono::seconds LocalOffsetAt(std::chrono::system_clock::time_point moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return std::chrono::seconds{0};
  return std::chrono::seconds{local.tm_gmtoff};
}

TimePoint ToTimePoint(std::chrono::system_clock::time_point moment) {
  return std::chrono::time_point_cast<std::chrono::microseconds>(moment);
}

}  // namespace

TimePoint SystemClock::UtcNow() const {
  return ToTimePoint(std::chrono::system_clock::now());
}

TimePoint SystemClock::LocalNow() const {
  const auto now = std::chrono::system_clock::now();
  return ToTimePoint(now) + LocalOffsetAt(now);
}

ManualClock::ManualClock(TimePoint utc, std::chrono::seconds localOffset)
    : utc_(utc), offset_(localOffset) {}

ManualClock ManualClock::StartingNow() {
  const auto now = std::chrono::system_clock::now();
  // On a whole second: times are stored to the second, so a scripted run reads back the same
  // stored times whatever fraction of a second it was started at.
  return ManualClock(std::chrono::floor<std::chrono::seconds>(ToTimePoint(now)),
                     LocalOffsetAt(now));
}

void ManualClock::AdvanceSeconds(double seconds) {
  utc_ += std::chrono::microseconds{std::llround(seconds * 1e6)};
}

}  // namespace eng
