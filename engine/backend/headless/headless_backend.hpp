#pragma once
// Runs a world without a window: fixed frame times, as fast as the machine allows. The screen
// is the default portrait size; the draw list can be built every frame (for benchmarks and
// checks) and is never presented.

#include <functional>

#include "engine/render/draw_list.hpp"

namespace eng {

class World;

class HeadlessBackend {
 public:
  struct Options {
    float frameTime = 1.0f / 60.0f;
    int screenWidth = 540;
    int screenHeight = 960;
    bool buildDrawList = false;  // build the frame's draw list after every step
  };

  explicit HeadlessBackend(World& world);
  HeadlessBackend(World& world, Options options);

  // One frame: the world's step, then (if asked) the draw list.
  void Step();
  void RunFrames(int frames);
  // Frames until at least `seconds` of game time have passed.
  void RunSeconds(double seconds);
  // Frames until `done` holds or `maxFrames` have run; true when it held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);

  // Builds this frame's draw list now (also with buildDrawList off).
  const DrawList& BuildDrawList();
  const DrawList& drawList() const { return drawList_; }

  World& world() const { return world_; }
  const Options& options() const { return options_; }
  void setFrameTime(float seconds) { options_.frameTime = seconds; }

 private:
  World& world_;
  Options options_;
  DrawList drawList_;
};

}  // namespace eng
