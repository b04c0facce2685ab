/*
 * Runs a game world on a store and a clock held by shared pointers, so both outlive it. OpenWorld
 * first ends any running world, then builds the next on the same pair. Frames and Seconds need an
 * open world.
 */
#include "tests/support/kept_save_fixture.hpp"

#include "engine/data/time_text.hpp"
#include "engine/render/screen.hpp"

namespace testing_support {

KeptSaveTest::KeptSaveTest()
    : store_(std::make_shared<eng::MemoryStore>()),
      clock_(std::make_shared<eng::ManualClock>(eng::ParseTime(kStartTime))) {}

KeptSaveTest::~KeptSaveTest() {
  EndWorld();
}

eng::World& KeptSaveTest::OpenWorld(std::uint64_t seed) {
  EndWorld();
  eng::World::Options options;
  options.store = store_;
  options.clock = clock_;
  options.seed = seed;
  world_ = std::make_unique<eng::World>(std::move(options));
  log_ = std::make_unique<eng::LogCapture>(world_->log());
  world_->Service<eng::Screen>().SetSize(540, 960);
  return *world_;
}

void KeptSaveTest::QuitWorld() {
  if (world_) world_->SendApplicationQuit();
  EndWorld();
}

void KeptSaveTest::EndWorld() {
  // The capture is built on the world's log, so it goes first.
  log_.reset();
  world_.reset();
}

void KeptSaveTest::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) world_->Step(dt);
}

void KeptSaveTest::Seconds(double seconds, float dt) {
  // The tiny margin absorbs rounding in the summed time, which could add a frame.
  const double end = world_->time() + seconds - 1e-9;
  while (world_->time() < end) world_->Step(dt);
}

}  // namespace testing_support
