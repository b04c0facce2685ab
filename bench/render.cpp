// What a frame of 500 sprites and 200 labels costs: drawn offscreen by the window backend
// (software renderer, as without a display) with the text cache warm, against the same frame
// with every label's text changing each frame (each one rasterised again: the cost the cache
// saves); and the headless draw-list build of the same scene.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/scene_frames.hpp"
#include "engine/backend/headless/headless_backend.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace {

constexpr int kSprites = 500;
constexpr int kLabels = 200;
constexpr float kFrame = 1.0f / 60.0f;

struct Scene {
  // `turned`: every sprite at its own angle (the worst case); else upright, as most are.
  explicit Scene(bool turned) {
    world.Service<eng::SpriteLibrary>().SetArtFolder(LK_CONTENT_DIR "/art");
    eng::GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setLocalPosition({0, 0, -10});
    cameraObject.AddComponent<eng::Camera>().orthographicSize = 5;

    const char* sprites[] = {"gallery_coin", "gallery_star", "gallery_dot", "gallery_fish_0"};
    eng::Random& random = world.random();
    for (int i = 0; i < kSprites; ++i) {
      eng::GameObject& o = world.CreateObject("Sprite" + std::to_string(i));
      o.transform().setLocalPosition({random.Range(-2.6f, 2.6f), random.Range(-4.8f, 4.8f), 0});
      const float scale = random.Range(0.15f, 0.35f);
      o.transform().setLocalScale({scale, scale, 1});
      if (turned) o.transform().setLocalEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
      o.AddComponent<eng::SpriteRenderer>().setSprite(sprites[i % 4]);
    }

    eng::GameObject& canvas = world.CreateObject("Canvas");
    eng::EnsureRectTransform(canvas);
    canvas.AddComponent<eng::Canvas>();
    for (int i = 0; i < kLabels; ++i) {
      eng::GameObject& o = canvas.CreateChild("Label" + std::to_string(i));
      eng::RectTransform& rect = eng::EnsureRectTransform(o);
      rect.SetAnchors({0, 1}, {0, 1});
      rect.setPivot({0, 1});
      rect.setSizeDelta({260, 48});
      rect.setAnchoredPosition({20.0f + 265.0f * static_cast<float>(i % 4),
                                -20.0f - 47.0f * static_cast<float>(i / 4 % 40)});
      eng::Text& text = o.AddComponent<eng::Text>();
      text.setText(std::to_string(1000 + i * 37) + " coins");
      text.fontSize = 36;
      text.bold = i % 2 == 0;
      text.setColor(eng::Color::White());
      text.outlineColor = eng::Color::Hex(0x1B2631);
      text.outlineWidth = 4;
      labels.push_back(&text);
    }
    world.Step(kFrame);
  }

  eng::World world;
  std::vector<eng::Text*> labels;
};

using bench_support::OffscreenBackend;

void BM_OffscreenFrameTextCacheWarm(benchmark::State& state) {
  Scene scene(state.range(0) != 0);
  auto backend = OffscreenBackend();
  for (int i = 0; i < 3; ++i) backend->RenderFrame(scene.world);  // rasterise once
  const int rasters = backend->textRasterCount();
  for (auto _ : state) {
    scene.world.Step(kFrame);
    backend->RenderFrame(scene.world);
    backend->Present();
  }
  bench_support::CountFrames(state, backend->lastDrawList().size());
  state.counters["text_rasters_in_loop"] =
      static_cast<double>(backend->textRasterCount() - rasters);
}
BENCHMARK(BM_OffscreenFrameTextCacheWarm)
    ->ArgName("turned")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Baseline: every label shows a new number every frame, so every label is rasterised again.
void BM_OffscreenFrameTextChangingEveryFrame(benchmark::State& state) {
  Scene scene(false);
  auto backend = OffscreenBackend();
  backend->RenderFrame(scene.world);
  long long frame = 0;
  for (auto _ : state) {
    ++frame;
    for (std::size_t i = 0; i < scene.labels.size(); ++i) {
      scene.labels[i]->setText(std::to_string(frame * 1000 + static_cast<long long>(i)));
    }
    scene.world.Step(kFrame);
    backend->RenderFrame(scene.world);
    backend->Present();
  }
  bench_support::CountFrames(state, backend->lastDrawList().size());
}
BENCHMARK(BM_OffscreenFrameTextChangingEveryFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeadlessDrawListBuild(benchmark::State& state) {
  Scene scene(false);
  eng::HeadlessBackend backend(scene.world);
  bench_support::TimeHeadlessFrames(state, backend);
}
BENCHMARK(BM_HeadlessDrawListBuild)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
