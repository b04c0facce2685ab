// A user-interface frame of 100 cards (a rounded panel with a title, an icon, a button and a
// progress bar whose value moves every frame) under one canvas: the pointer routing with its
// layout pass, then the draw with its own. Compared against pushing the same draw commands by
// hand. Each run reports the heap allocations per frame: with short texts (which strings keep
// inline) a frame must allocate nothing per widget, so the count is the same for 10 cards as
// for 100 (none: the render pipeline sorts without a buffer).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/allocation_counter.hpp"
#include "engine/core/world.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

using bench_support::Allocations;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

eng::RectTransform& Rect(eng::GameObject& parent, const char* name, eng::Vec2 position,
                         eng::Vec2 size) {
  eng::GameObject& o = parent.CreateChild(name);
  auto& rect = o.AddComponent<eng::RectTransform>();
  rect.setSizeDelta(size);
  rect.setAnchoredPosition(position);
  return rect;
}

std::vector<eng::Slider*> BuildCards(eng::World& world, int count) {
  eng::GameObject& root = world.CreateObject("Canvas");
  root.AddComponent<eng::RectTransform>();
  root.AddComponent<eng::Canvas>();
  std::vector<eng::Slider*> sliders;
  for (int i = 0; i < count; ++i) {
    const eng::Vec2 at{static_cast<float>(i % 4) * 250 - 375, static_cast<float>(i / 4) * 70 - 900};
    eng::RectTransform& card = Rect(root, "Card", at, {240, 64});
    auto& panel = card.gameObject().AddComponent<eng::Image>();
    panel.cornerRadius = 24;
    panel.outlineWidth = 6;
    panel.outlineColor = eng::Color::Black();
    auto& title =
        Rect(card.gameObject(), "Title", {0, 20}, {200, 30}).gameObject().AddComponent<eng::Text>();
    title.setText("Pond " + std::to_string(i));
    Rect(card.gameObject(), "Icon", {-90, 0}, {48, 48})
        .gameObject()
        .AddComponent<eng::Image>()
        .sprite = "pond_open";
    eng::RectTransform& buy = Rect(card.gameObject(), "Buy", {80, 0}, {60, 40});
    buy.gameObject().AddComponent<eng::Image>();
    buy.gameObject().AddComponent<eng::Button>();
    eng::RectTransform& bar = Rect(card.gameObject(), "Bar", {0, -20}, {200, 12});
    bar.gameObject().AddComponent<eng::Image>();
    eng::RectTransform& fill = Rect(bar.gameObject(), "Fill", {0, 0}, {0, 0});
    fill.gameObject().AddComponent<eng::Image>();
    auto& slider = bar.gameObject().AddComponent<eng::Slider>();
    slider.fillRect = fill;
    slider.setMaxValue(10);
    sliders.push_back(&slider);
  }
  return sliders;
}

void UiFrame(benchmark::State& state) {
  eng::World world;
  world.Service<eng::Screen>().SetSize(540, 960);
  const std::vector<eng::Slider*> sliders = BuildCards(world, static_cast<int>(state.range(0)));
  eng::DrawList list;
  float value = 0;
  const auto frame = [&] {
    value = value >= 10 ? 0 : value + 0.1f;
    for (eng::Slider* s : sliders) s->setValue(value);
    world.Step(kFrame);
    world.Service<eng::RenderPipeline>().BuildFrame(world, list);
  };
  frame();
  frame();
  const long long before = Allocations().load();
  for (auto _ : state) frame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(Allocations().load() - before) / static_cast<double>(state.iterations());
  state.counters["commands"] = static_cast<double>(list.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(UiFrame)->Arg(10)->Arg(100);

// The baseline: the same number and kinds of commands written straight into the list.
void HandWrittenCommands(benchmark::State& state) {
  eng::DrawList list;
  const int count = static_cast<int>(state.range(0));
  std::vector<std::string> titles;
  for (int i = 0; i < count; ++i) titles.push_back("Pond " + std::to_string(i));
  for (auto _ : state) {
    list.Clear();
    for (int i = 0; i < count; ++i) {
      const float x = static_cast<float>(i % 4) * 125;
      const float y = static_cast<float>(i / 4) * 35;
      list.Rectangle({{x, y, 120, 32}, eng::Color::White(), 12, eng::Color::Black(), 3});
      eng::TextCommand text;
      text.text = titles[static_cast<std::size_t>(i)];
      text.dest = {x, y + 16, 100, 15};
      text.fontSize = 20;
      list.Text(std::move(text));
      eng::SpriteCommand sprite;
      sprite.sprite = "pond_open";
      sprite.dest = {x, y, 24, 24};
      list.Sprite(std::move(sprite));
      list.Rectangle({{x + 50, y, 30, 20}, eng::Color::White()});
      list.Rectangle({{x + 10, y, 100, 6}, eng::Color::White()});
      list.Rectangle({{x + 10, y, 50, 6}, eng::Color::White()});
    }
    benchmark::DoNotOptimize(list.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(HandWrittenCommands)->Arg(100);

}  // namespace
