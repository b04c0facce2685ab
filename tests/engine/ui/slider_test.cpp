#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/slider.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using eng::RectTransform;
using eng::Slider;
using ui_testing::Px;

// A 400 x 40 bar centred on the canvas (pixels 170..370 x 470..490) with a stretched fill area
// holding a fill and a handle.
class SliderTest : public ui_testing::UiTest {
 protected:
  eng::Canvas& canvas = MakeCanvas();
  RectTransform& bar = MakeRect(canvas.gameObject(), "Bar", {0, 0}, {400, 40});
  RectTransform& area = MakeRect(bar.gameObject(), "Fill Area", {0, 0}, {0, 0});
  RectTransform& fill = MakeRect(area.gameObject(), "Fill", {0, 0}, {0, 0});
  RectTransform& handle = MakeRect(area.gameObject(), "Handle", {0, 0}, {40, 40});
  Slider& slider = bar.gameObject().AddComponent<Slider>();
  std::vector<float> heard;

  void SetUp() override {
    bar.gameObject().AddComponent<eng::Image>();  // the background takes the touches
    area.SetAnchors({0, 0}, {1, 1});
    fill.gameObject().AddComponent<eng::Image>();
    slider.fillRect = fill;
    slider.handleRect = handle;
    slider.onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
};

TEST_F(SliderTest, ValuesAreClampedToTheRangeAndChangesAreHeard) {
  slider.setMaxValue(10);
  slider.setValue(4);
  slider.setValue(4);
  slider.setValue(12);
  slider.setValue(-3);
  EXPECT_EQ(heard, (std::vector<float>{4, 10, 0}));
  slider.SetValueWithoutNotify(7);
  EXPECT_FLOAT_EQ(slider.value(), 7);
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(slider.InspectValue(), "7");

  // A shrinking range pulls the value in, as a production bar whose cycle shortens.
  slider.setMaxValue(5);
  EXPECT_FLOAT_EQ(slider.value(), 5);
  EXPECT_EQ(heard.back(), 5);

  slider.setMinValue(0);
  slider.setMaxValue(10);
  slider.setWholeNumbers(true);
  slider.setValue(3.6f);
  EXPECT_FLOAT_EQ(slider.value(), 4);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.4f);
}

TEST_F(SliderTest, TheFillAndHandleFollowTheNormalisedValue) {
  slider.setMinValue(0);
  slider.setMaxValue(8);
  slider.setValue(2);
  EXPECT_FLOAT_EQ(fill.width(), 100);
  EXPECT_FLOAT_EQ(fill.ScreenRect().x, 170);
  EXPECT_FLOAT_EQ(fill.ScreenRect().width, 50);
  EXPECT_FLOAT_EQ(handle.ScreenRect().center().x, 220);
  slider.setValue(8);
  EXPECT_FLOAT_EQ(fill.ScreenRect().width, 200);
  EXPECT_FLOAT_EQ(handle.ScreenRect().center().x, 370);

  // Equal ends show an empty bar rather than dividing by zero.
  slider.setMaxValue(0);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);
  EXPECT_FLOAT_EQ(fill.width(), 0);

  // A filled image shows the value by its fill amount instead.
  auto& image = *fill.GetComponent<eng::Image>();
  image.type = eng::ImageType::Filled;
  slider.setMaxValue(4);
  slider.setValue(1);
  EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);
}

TEST_F(SliderTest, OnlyAnInteractableSliderTakesThePointer) {
  slider.setMaxValue(100);
  input().QueuePointerDown({270, 480});
  input().QueuePointerMove({320, 480});
  input().QueuePointerUp({320, 480});
  Frames(3);
  EXPECT_FLOAT_EQ(slider.value(), 0);  // display-only: a progress bar cannot be dragged
  EXPECT_EQ(slider.InspectInteractable(), false);

  slider.setInteractable(true);
  input().QueuePointerDown({270, 480});  // the middle of the bar
  Frames(1);
  EXPECT_FLOAT_EQ(slider.value(), 50);
  input().QueuePointerMove({320, 481});
  Frames(1);
  EXPECT_FLOAT_EQ(slider.value(), 75);
  input().QueuePointerMove({500, 481});  // beyond the end
  input().QueuePointerUp({500, 481});
  Frames(2);
  EXPECT_FLOAT_EQ(slider.value(), 100);
}

}  // namespace
