// The object model's hot paths: an event send and a frame of updating components.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.hpp"
#include "engine/flow/event.hpp"

namespace {

// The listener and the update each do one addition, which keeps their work small beside the
// engine's cost of reaching them.
class Counter : public eng::Component {
  LK_COMPONENT(Counter)
 public:
  void OnEvent(int v) { total += v; }
  long long total = 0;

 protected:
  void Update() override { total += 1; }
};

void EventSend(benchmark::State& state) {
  eng::World world;
  eng::Event<int> event;
  eng::GameObject& o = world.CreateObject("Listeners");
  std::vector<Counter*> listeners;
  for (int i = 0; i < state.range(0); ++i) {
    Counter& c = o.AddComponent<Counter>();
    event.AddListener(&c, &Counter::OnEvent);
    listeners.push_back(&c);
  }
  for (auto _ : state) event.Send(1);
  // Reading a total after the loop keeps the additions observable. front() needs at least one
  // listener, and the smallest registered argument is 1.
  benchmark::DoNotOptimize(listeners.front()->total);
  // One send counts as one item per listener, so the rate is per delivery, not per send.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EventSend)->Arg(1)->Arg(10)->Arg(1000);

void FrameOfUpdatingComponents(benchmark::State& state) {
  eng::World world;
  for (int i = 0; i < state.range(0); ++i) {
    world.CreateObject("Object").AddComponent<Counter>();
  }
  // Done before the loop to keep first-step costs out of the timed frames.
  world.Step(1.0f / 60.0f);  // everything starts
  for (auto _ : state) world.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfUpdatingComponents)->Arg(1000);

}  // namespace
