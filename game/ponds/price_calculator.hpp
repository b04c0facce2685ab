#pragma once
// A stand-alone price counter_: every tap of its button counts one and adds a
// random 5 to 19.

#include "engine/core/component.hpp"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class PriceCalculator : public eng::Component {
  LK_COMPONENT(PriceCalculator)
  LK_FIELDS(priceButton, priceText, counterText, counter_, currentPrice_)

 public:
  eng::Ref<eng::Button> priceButton;
  eng::Ref<eng::Text> priceText;
  eng::Ref<eng::Text> counterText;

  int currentPrice() const { return currentPrice_; }
  int CalculateNewPrice(int price) const;

 protected:
  void Start() override;

 private:
  void OnButtonClick();
  void Refresh();

  int counter_ = 1;
  int currentPrice_ = 10;
};

}  // namespace game
