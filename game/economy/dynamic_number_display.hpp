#pragma once
// A label whose number runs up by about a million a second, in the integer display format.

#include <cstdint>
#include <string>

#include "engine/core/component.hpp"

namespace eng {
class Text;
}

namespace game {

class DynamicNumberDisplay : public eng::Component {
  LK_COMPONENT(DynamicNumberDisplay)
  LK_FIELDS(coinText, score_)

 public:
  eng::Ref<eng::Text> coinText;

  // Up to two rounded decimals and "K", "M", "B".
  static std::string FormatBigNumber(std::int32_t number);

 protected:
  void Update() override;

 private:
  std::int32_t score_ = 0;
};

}  // namespace game
