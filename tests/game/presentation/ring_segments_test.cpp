// The waiters' progress ring: the share of its dots that the value has reached is lit.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.hpp"
#include "engine/ui/slider.hpp"
#include "game/presentation/ring_segments.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

constexpr eng::Color kLit = eng::Color::Hex(0xF4D03F);
constexpr eng::Color kUnlit = eng::Color(1, 1, 1, 0.25f);

class RingSegmentsTest : public testing_support::WorldTest {};

TEST_F(RingSegmentsTest, TheShareOfTheDotsTheValueHasReachedIsLitInOrder) {
  eng::Slider* slider = nullptr;
  // Borrowed pointers in creation order, the same order as in segments, so index i means the same
  // dot in both.
  std::vector<eng::Image*> dots;
  {
    eng::World::BuildScope scope(world());
    eng::GameObject& ring = world().CreateObject("Ring");
    slider = &ring.AddComponent<eng::Slider>();
    slider->setMaxValue(10);
    auto& segments = ring.AddComponent<game::RingSegments>();
    segments.slider = slider;
    segments.lit = kLit;
    segments.unlit = kUnlit;
    for (int i = 0; i < 4; ++i) {
      dots.push_back(&ring.CreateChild("Dot").AddComponent<eng::Image>());
      segments.segments.emplace_back(dots.back());
    }
  }
  Frames(1);
  // The share is rounded to the nearest dot. With four dots and a maximum of 10, 6 gives 2.4 and
  // lights two, while 6.3 gives 2.52 and lights three. The last case falls from 10 to 1, so lit
  // dots must go dark again.
  const std::pair<float, int> cases[] = {{0, 0}, {2.5f, 1}, {6, 2}, {6.3f, 3}, {10, 4}, {1, 0}};
  for (const auto& [value, lit] : cases) {
    // No frame is stepped before the colours are read, so setting the value must repaint the dots
    // itself.
    slider->setValue(value);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(dots[static_cast<std::size_t>(i)]->color(), i < lit ? kLit : kUnlit)
          << "value " << value << ", dot " << i;
    }
  }
}

}  // namespace
