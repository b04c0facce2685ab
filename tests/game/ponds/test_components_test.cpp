// The stand-alone components of the stand economy: the price counter, the bonus multiplier
// logger and the three-stage slider.

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/ponds/bonus_multiplier.hpp"
#include "game/ponds/price_calculator.hpp"
#include "game/ponds/slider_controller.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

// Runs three components one at a time in an otherwise empty world and checks them by what they
// leave in texts, a slider or the log. A test builds its object in code and assigns the references
// it needs before the first frame is stepped. After that it moves the component only by taps or by
// passing time.
class StandAloneComponents : public testing_support::WorldTest {};

TEST_F(StandAloneComponents, PriceCalculatorCountsTapsAndAddsFiveToNineteen) {
  eng::GameObject& root = world().CreateObject("Calculator");
  game::PriceCalculator& calculator = root.AddComponent<game::PriceCalculator>();
  calculator.priceButton = &root.CreateChild("Button").AddComponent<eng::Button>();
  calculator.priceText = &root.CreateChild("Price").AddComponent<eng::Text>();
  calculator.counterText = &root.CreateChild("Count").AddComponent<eng::Text>();
  Frames(1);
  EXPECT_EQ(calculator.priceText->text(), "Price: 10");
  EXPECT_EQ(calculator.counterText->text(), "Count: 1");
  int previous = calculator.currentPrice();
  for (int tap = 0; tap < 50; ++tap) {
    calculator.priceButton->onClick.Send();
    // The step is measured tap by tap against the last price. Only its bounds are pinned, not its
    // value, so a sum over all fifty taps would hide a single step out of range.
    const int added = calculator.currentPrice() - previous;
    EXPECT_GE(added, 5);
    EXPECT_LE(added, 19);
    previous = calculator.currentPrice();
  }
  // The count starts at 1 before any tap, so fifty taps end at 51.
  EXPECT_EQ(calculator.counterText->text(), "Count: 51");
  EXPECT_EQ(calculator.priceText->text(), "Price: " + std::to_string(calculator.currentPrice()));
}

TEST_F(StandAloneComponents, BonusMultiplierLogsEightProductsThenStops) {
  world().CreateObject("Bonus").AddComponent<game::BonusMultiplier>();
  Frames(12);
  EXPECT_TRUE(log().Contains("1920TEST"));
  EXPECT_TRUE(log().Contains("Counter: 1, Result: 40"));
  EXPECT_TRUE(log().Contains("Counter: 3, Result: 960"));
  EXPECT_TRUE(log().Contains("Counter: 8, Result: 44236800"));
  // Eight products and the 1920TEST line make nine. The exact count catches a product logged after
  // the eighth.
  EXPECT_EQ(log().Count(eng::LogLevel::Info), 9);
}

TEST_F(StandAloneComponents, SliderControllerFillsThroughThreeRanges) {
  eng::GameObject& object = world().CreateObject("Filler");
  game::SliderController& filler = object.AddComponent<game::SliderController>();
  filler.slider = &object.AddComponent<eng::Slider>();
  filler.fillSpeed = 10;
  Frames(1, 0.1f);
  EXPECT_FLOAT_EQ(filler.slider->maxValue(), 10);
  // At 10 units a second the first range, up to 10, is full after about a second.
  Seconds(1.05, 0.1f);
  EXPECT_EQ(filler.currentStage(), 1);
  EXPECT_FLOAT_EQ(filler.slider->minValue(), 11);
  EXPECT_FLOAT_EQ(filler.slider->maxValue(), 25);
  // The second range spans 14 units, 11 to 25, which takes 1.4 s.
  Seconds(1.5, 0.1f);
  EXPECT_EQ(filler.currentStage(), 2);
  EXPECT_FLOAT_EQ(filler.slider->maxValue(), 50);
  // Far longer than the last range needs, so a fourth stage or a value running past 50 would show.
  Seconds(10, 0.1f);
  EXPECT_EQ(filler.currentStage(), 2) << "the last stage stays";
  EXPECT_FLOAT_EQ(filler.slider->value(), 50);
}

TEST_F(StandAloneComponents, SliderControllerWithoutASliderSaysSo) {
  world().CreateObject("Filler").AddComponent<game::SliderController>();
  Frames(2);
  EXPECT_TRUE(log().Contains("Slider не привязан!"));
}

}  // namespace
