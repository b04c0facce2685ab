#pragma once
// A stand-alone price counter: every tap of its button counts one and adds a
// random 5 to 19.

#include "engine/core/component.hpp"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class PriceCalculator : public eng::Component {
  LK_COMPONENT(PriceCalculator)
  LK_FIELDS(priceButton, priceText, counterText, counter, currentPrice)

 public:
  eng::Ref<eng::Button> priceButton;
  eng::Ref<eng::Text> priceText;
  eng::Ref<eng::Text> counterText;
  int counter = 1;
  int currentPrice = 10;

  int CalculateNewPrice(int price) const;

 protected:
  void Start() override;

 private:
  void OnButtonClick();
  void Refresh();
};

}  // namespace game
