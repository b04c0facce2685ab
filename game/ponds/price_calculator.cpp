/*
 * Start shows the initial values before it connects the button; each click then raises the counter
 * and the price and redraws both labels.
 */
#include "game/ponds/price_calculator.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace game {

void PriceCalculator::Start() {
  Refresh();
  if (priceButton) priceButton->onClick.AddListener(this, &PriceCalculator::OnButtonClick);
}

int PriceCalculator::CalculateNewPrice(int price) const {
  // The upper bound is exclusive, so a price of 10 becomes 15 to 29.
  return price + world().random().Range(5, 20);
}

void PriceCalculator::OnButtonClick() {
  ++counter_;
  currentPrice_ = CalculateNewPrice(currentPrice_);
  Refresh();
}

void PriceCalculator::Refresh() {
  if (priceText) priceText->setText("Price: " + std::to_string(currentPrice_));
  if (counterText) counterText->setText("Count: " + std::to_string(counter_));
}

}  // namespace game
