// The page's events reach only a world that still exists.

#include "engine/backend/web/attached_world.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.hpp"

namespace {

TEST(AttachedWorld, ForgetsAWorldThatEnds) {
  eng::web::AttachedWorld attached;
  auto first = std::make_unique<eng::World>();
  attached.Set(*first);
  EXPECT_EQ(attached.get(), first.get());
  first.reset();
  EXPECT_EQ(attached.get(), nullptr);

  // A restart: the old world ending after the new one is attached leaves the new one.
  auto old = std::make_unique<eng::World>();
  auto next = std::make_unique<eng::World>();
  attached.Set(*old);
  attached.Set(*next);
  old.reset();
  EXPECT_EQ(attached.get(), next.get());
}

// A backend that goes first leaves nothing behind in the world (the sanitizer build would see
// a write into the freed backend when the world ends).
TEST(AttachedWorld, EndingBeforeTheWorldLeavesItAlone) {
  auto world = std::make_unique<eng::World>();
  {
    eng::web::AttachedWorld attached;
    attached.Set(*world);
  }
  eng::web::AttachedWorld later;
  later.Set(*world);
  EXPECT_EQ(later.get(), world.get());
  world.reset();
  EXPECT_EQ(later.get(), nullptr);
}

}  // namespace
