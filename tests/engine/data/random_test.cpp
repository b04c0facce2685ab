/*
 * Checks that Random repeats its sequence for a given seed and keeps to the limits of its ranges.
 * Integer ranges exclude the upper bound, while float ranges may reach either end. The seeds are
 * fixed, so the statistical checks give the same result on each run.
 */
#include "engine/data/random.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace eng {
namespace {

TEST(Random, SameSeedSameSequence) {
  Random a(99);
  Random b(99);
  Random other(100);
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    const int value = a.Range(0, 1000);
    EXPECT_EQ(value, b.Range(0, 1000));
    // Another seed can still match by chance, about once in a thousand draws, so the test asks for
    // more than 90 differences and not 100.
    differences += value != other.Range(0, 1000) ? 1 : 0;
  }
  EXPECT_GT(differences, 90);
  a.Seed(7);
  b.Seed(7);
  EXPECT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
}

// Saved replays and scenario scripts depend on these numbers: they must not change with the
// compiler or the standard library, so they are pinned here.
TEST(Random, PinnedSequenceForASeed) {
  Random random(42);
  std::vector<int> ints;
  for (int i = 0; i < 6; ++i) ints.push_back(random.Range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{6, 24, 50, 62, 81, 28}));
  // Seeding again restarts the sequence, so the pinned float is a first draw and not a seventh.
  random.Seed(42);
  EXPECT_EQ(random.Value(), 0.755155563f);
}

TEST(Random, IntegerRangeExcludesTheUpperBound) {
  Random random(1);
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  std::array<int, 6> counts{};
  for (int i = 0; i < 60000; ++i) {
    const int value = random.Range(-3, 3);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 3);
    // Shifts -3..2 to the indexes 0..5.
    ++counts[static_cast<std::size_t>(value + 3)];
  }
  // 60000 draws over six values average 10000 each, with a standard deviation of about 91, so 500
  // leaves wide room.
  for (const int count : counts) EXPECT_NEAR(count, 10000, 500);
  // The widest range must not overflow.
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 100; ++i) {
    // The span is 4294967295, which an int cannot hold.
    const int value = random.Range(kMin, kMax);
    ASSERT_LT(value, kMax);
    sawNegative |= value < 0;
    sawPositive |= value > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
  Random random(3);
  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    sum += value;
    const float ranged = random.Range(0.1f, 0.3f);
    ASSERT_GE(ranged, 0.1f);
    ASSERT_LE(ranged, 0.3f);
  }
  EXPECT_NEAR(sum / 20000, 0.5, 0.01);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  // The distance between these ends is twice the largest float, which would become infinity in
  // float arithmetic.
  constexpr float kBig = std::numeric_limits<float>::max();
  for (int i = 0; i < 1000; ++i) {
    const float wide = random.Range(-kBig, kBig);
    ASSERT_TRUE(std::isfinite(wide));
    // Reversed float ends still give a value between them, unlike the integer form.
    const float reversed = random.Range(5.0f, 1.0f);
    ASSERT_GE(reversed, 1.0f);
    ASSERT_LE(reversed, 5.0f);
  }
}

}  // namespace
}  // namespace eng
