#pragma once
// A fresh world per test, with its log captured.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.hpp"
#include "engine/data/log.hpp"

namespace testing_support {

class WorldTest : public ::testing::Test {
 protected:
  WorldTest()
      : world_(std::make_unique<eng::World>()), log_(std::make_unique<eng::LogCapture>(world_->log())) {}
  ~WorldTest() override { EndWorld(); }

  eng::World& world() { return *world_; }
  eng::LogCapture& log() { return *log_; }
  // Runs n frames of dt seconds.
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) world_->Step(dt);
  }
  // Runs frames until `seconds` of game time have passed.
  void Seconds(double seconds, float dt = 1.0f / 60.0f) {
    const double end = world_->time() + seconds - 1e-9;
    while (world_->time() < end) world_->Step(dt);
  }
  // Destroys the world now. A fixture whose own members are used by components' destruction
  // hooks calls this in its destructor, before those members go.
  void EndWorld() {
    log_.reset();
    world_.reset();
  }

 private:
  std::unique_ptr<eng::World> world_;
  std::unique_ptr<eng::LogCapture> log_;
};

}  // namespace testing_support
