/*
 * Drives a world by calling its step in a loop with a fixed frame time instead of a real clock.
 * The constructor gives the screen its size and a safe area covering all of it.
 */
#include "engine/backend/headless/headless_backend.hpp"

#include "engine/core/world.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/render/screen.hpp"

namespace eng {

HeadlessBackend::HeadlessBackend(World& world) : HeadlessBackend(world, Options{}) {}

HeadlessBackend::HeadlessBackend(World& world, Options options) : world_(world), options_(options) {
  Screen& screen = world_.Service<Screen>();
  screen.SetSize(options_.screenWidth, options_.screenHeight);
  screen.SetSafeArea(Rect{0, 0, float(options_.screenWidth), float(options_.screenHeight)});
}

void HeadlessBackend::Step() {
  world_.Step(options_.frameTime);
  if (options_.buildDrawList) BuildDrawList();
}

void HeadlessBackend::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

void HeadlessBackend::RunSeconds(double seconds) {
  // The small slack keeps a clock that rounding left just short of the end from costing an extra
  // frame.
  const double end = world_.time() + seconds - 1e-9;
  while (world_.time() < end) Step();
}

bool HeadlessBackend::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Step();
  }
  // Checks once more, since the last step may have met the condition; with maxFrames 0 this is the
  // only check.
  return done();
}

const DrawList& HeadlessBackend::BuildDrawList() {
  world_.Service<RenderPipeline>().BuildFrame(world_, drawList_);
  return drawList_;
}

}  // namespace eng
