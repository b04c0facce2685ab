#include "game/economy/dynamic_number_display.hpp"

#include <limits>

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/short_number_text.hpp"

namespace game {

std::string DynamicNumberDisplay::FormatBigNumber(std::int32_t number) {
  return ShortNumberText(number, {"K", "M", "B"});
}

void DynamicNumberDisplay::Update() {
  // The score stops at the largest 32-bit value instead of wrapping to a negative number.
  const auto step = static_cast<std::int64_t>(static_cast<double>(world().deltaTime()) * 1000000.0);
  const std::int64_t next = static_cast<std::int64_t>(score_) + step;
  score_ = static_cast<std::int32_t>(
      std::min<std::int64_t>(next, std::numeric_limits<std::int32_t>::max()));
  coinText->setText(FormatBigNumber(score_));
}

}  // namespace game
