#pragma once
// Keys of the time away, written by the pause and quit hooks and by the scene switch.

namespace game {

inline constexpr const char* kLastExitTimeKey = "LastExitTime";  // universal time, as text
inline constexpr const char* kRewardGivenKey = "RewardGiven";    // 1 once the offer is paid

}  // namespace game
