// A frame with 2,000 tweens playing (moves, and colour tweens on a small component), against a
// frame of the same objects without tweens and against the same writes done by hand (moves by
// hand for the moves, fades by hand for the colour tweens). Each run
// also reports the heap allocations per frame: a frame must allocate nothing per tween.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "bench/allocation_counter.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"

using bench_support::Allocations;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Tinted : public eng::Component {
  LK_COMPONENT(Tinted)
 public:
  eng::Color color() const { return color_; }
  void setColor(eng::Color c) { color_ = c; }

 private:
  eng::Color color_ = eng::Color::White();
};

std::vector<eng::GameObject*> MakeObjects(eng::World& world, int count) {
  std::vector<eng::GameObject*> objects;
  objects.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    eng::GameObject& o = world.CreateObject("Object");
    o.transform().setPosition({static_cast<float>(i), 0, 0});
    objects.push_back(&o);
  }
  return objects;
}

// Steps the world as the benchmark's loop and reports the allocations per frame.
void StepFrames(benchmark::State& state, eng::World& world) {
  world.Step(kFrame);  // tweens read their start values
  const long long before = Allocations().load();
  for (auto _ : state) world.Step(kFrame);
  const long long allocated = Allocations().load() - before;
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocated) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void FrameWithoutTweens(benchmark::State& state) {
  eng::World world;
  MakeObjects(world, static_cast<int>(state.range(0)));
  StepFrames(state, world);
}
BENCHMARK(FrameWithoutTweens)->Arg(2000);

void FrameOfMoveTweens(benchmark::State& state) {
  eng::World world;
  for (eng::GameObject* o : MakeObjects(world, static_cast<int>(state.range(0)))) {
    // Endless, so that every frame of the run has all of them playing.
    eng::Tweens::Move(o->transform(), o->transform().position() + eng::Vec3(0, 5, 0), 1)
        .SetLoops(-1, eng::LoopType::Yoyo);
  }
  StepFrames(state, world);
}
BENCHMARK(FrameOfMoveTweens)->Arg(2000);

void FrameOfColourTweens(benchmark::State& state) {
  eng::World world;
  for (eng::GameObject* o : MakeObjects(world, static_cast<int>(state.range(0)))) {
    eng::Tweens::ColorTo(o->AddComponent<Tinted>(), eng::Color::Black(), 1)
        .SetLoops(-1, eng::LoopType::Yoyo);
  }
  StepFrames(state, world);
}
BENCHMARK(FrameOfColourTweens)->Arg(2000);

// The floor: the same world frame plus the position writes, with no tween bookkeeping.
void FrameOfHandWrittenMoves(benchmark::State& state) {
  eng::World world;
  std::vector<eng::GameObject*> objects = MakeObjects(world, static_cast<int>(state.range(0)));
  std::vector<eng::Vec3> starts;
  for (eng::GameObject* o : objects) starts.push_back(o->transform().position());
  double elapsed = 0;
  world.Step(kFrame);
  const long long before = Allocations().load();
  for (auto _ : state) {
    world.Step(kFrame);
    elapsed += kFrame;
    const float t = eng::Evaluate(eng::Ease::OutQuad, static_cast<float>(std::fmod(elapsed, 1.0)));
    for (std::size_t i = 0; i < objects.size(); ++i) {
      objects[i]->transform().setPosition(
          eng::TweenLerp(starts[i], starts[i] + eng::Vec3(0, 5, 0), t));
    }
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(Allocations().load() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfHandWrittenMoves)->Arg(2000);

// The floor of the colour tweens: the same components faded by hand, with no tween bookkeeping.
void FrameOfHandWrittenColourFades(benchmark::State& state) {
  eng::World world;
  std::vector<Tinted*> tinted;
  for (eng::GameObject* o : MakeObjects(world, static_cast<int>(state.range(0)))) {
    tinted.push_back(&o->AddComponent<Tinted>());
  }
  double elapsed = 0;
  world.Step(kFrame);
  const long long before = Allocations().load();
  for (auto _ : state) {
    world.Step(kFrame);
    elapsed += kFrame;
    const float t = eng::Evaluate(eng::Ease::OutQuad, static_cast<float>(std::fmod(elapsed, 1.0)));
    for (Tinted* c : tinted) c->setColor(eng::Lerp(eng::Color::White(), eng::Color::Black(), t));
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(Allocations().load() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfHandWrittenColourFades)->Arg(2000);

// Making a tween in a reused slot and ending it: the cost of a short-lived tween.
void MakeAndKillMove(benchmark::State& state) {
  eng::World world;
  eng::GameObject& o = world.CreateObject("Object");
  const long long before = Allocations().load();
  long long made = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) eng::Tweens::Move(o.transform(), {1, 2, 3}, 1).Kill();
    made += 100;
    world.Step(kFrame);  // frees the slots for the next round
  }
  state.counters["allocs_per_tween"] =
      static_cast<double>(Allocations().load() - before) / static_cast<double>(made);
  state.SetItemsProcessed(made);
}
BENCHMARK(MakeAndKillMove);

}  // namespace
