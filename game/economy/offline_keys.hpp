#pragma once
// Keys of the time away, written by the pause and quit hooks and by the scene switch, and of an
// offer left unpaid.

namespace game {

inline constexpr const char* kLastExitTimeKey = "LastExitTime";  // universal time, as text
inline constexpr const char* kRewardGivenKey = "RewardGiven";    // 1 once the offer is paid
// The game's own key: an offer still on the screen when the game was left, as amount text, so
// that the next start offers it again and adds only the new time away.
inline constexpr const char* kOpenOfferKey = "OFFLINE_OPEN_OFFER";

}  // namespace game
