/*
 * Lets a test state what to draw and then check the pixels that come out. A component holds the
 * draw commands and joins the world's render pipeline while it is enabled; the fixture sets up a
 * camera, that component and a backend opened on first use. A screenshot goes through a PNG in a
 * temporary folder and back into memory, so the saving is tested along with the drawing.
 * Environment settings such as the audio driver must be made before the first call that opens the
 * backend.
 */
#pragma once
// An offscreen SDL backend (software renderer, no display) around a fresh world, a drawable
// that emits whatever commands a test gives it, and a way to read back the saved frame.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/render/sprite_library.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/world_fixture.hpp"

namespace backend_test {

// Draws the commands it holds, over the world.
class CommandSource : public eng::Component, public eng::DrawSource {
  LK_COMPONENT(CommandSource)
 public:
  std::vector<eng::DrawCommand> commands;
  eng::DrawSpace drawSpace() const override { return eng::DrawSpace::Overlay; }
  void Draw(eng::DrawContext& context) override {
    for (const eng::DrawCommand& c : commands) {
      std::visit(
          [&](const auto& command) {
            using T = std::decay_t<decltype(command)>;
            // Commands are replayed in the order they were added, which is what makes a clip apply
            // to those between its push and its pop. A command type without a branch here would be
            // skipped silently.
            if constexpr (std::is_same_v<T, eng::SpriteCommand>) context.list.Sprite(command);
            if constexpr (std::is_same_v<T, eng::RectCommand>) context.list.Rectangle(command);
            if constexpr (std::is_same_v<T, eng::TextCommand>) context.list.Text(command);
            if constexpr (std::is_same_v<T, eng::PushClipCommand>)
              context.list.PushClip(command.rect);
            if constexpr (std::is_same_v<T, eng::PopClipCommand>) context.list.PopClip();
          },
          c);
    }
  }

 protected:
  void OnEnable() override { world().Service<eng::RenderPipeline>().Add(*this, *this); }
  void OnDisable() override { world().Service<eng::RenderPipeline>().Remove(*this); }
};

struct Pixel {
  int r, g, b;
  // The tolerance holds for each channel separately and leaves room for rounding in blending and
  // smoothed edges.
  bool Near(int R, int G, int B, int tolerance = 8) const {
    return std::abs(r - R) <= tolerance && std::abs(g - G) <= tolerance &&
           std::abs(b - B) <= tolerance;
  }
};
inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "rgb(" << p.r << ", " << p.g << ", " << p.b << ")";
}

// A PNG read back; pixels are addressed as the game does, from the lower left.
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    eng::sdl::SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) throw std::runtime_error(std::string("cannot read ") + file.string());
    // This format puts red, green, blue and alpha in that byte order on every machine, which At
    // relies on when it reads the first three bytes.
    surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // Both coordinates must lie inside the picture. In one 960 high, yUp 0 is the last row, 959.
  Pixel At(int x, int yUp) const {
    const int row = surface_->h - 1 - yUp;
    // Rows are stepped by the pitch and not by width times 4, since a surface may pad its rows.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

 private:
  eng::sdl::SurfacePtr surface_;
};

class SdlBackendTest : public testing_support::WorldTest {
 protected:
  SdlBackendTest() {
    // SDL picks its video driver when video starts, so this must come before the backend is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    world().Service<eng::SpriteLibrary>().SetArtFolder(temp.path());
    eng::GameObject& cameraObject = world().CreateObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setLocalPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<eng::Camera>();
    camera->backgroundColor = eng::Color::Hex(0x2E86C1);
    source = &world().CreateObject("Source").AddComponent<CommandSource>();
  }

  // The audio choice counts only in the call that creates the backend; later calls return the same
  // one whatever they pass.
  eng::sdl::SdlBackend& Backend(bool audio = false) {
    if (!backend) {
      eng::sdl::SdlBackend::Options options;
      options.hidden = true;
      options.vsync = false;
      options.audio = audio;
      backend = std::make_unique<eng::sdl::SdlBackend>(options);
    }
    return *backend;
  }

  Picture Shot() {
    const auto file = temp / "frame.png";
    std::string error;
    EXPECT_TRUE(Backend().Screenshot(world(), file, &error)) << error;
    return Picture(file);
  }

  lk_test::TempFolder temp;
  eng::Camera* camera = nullptr;
  CommandSource* source = nullptr;
  // Declared after the folder, so it is destroyed before the folder is.
  std::unique_ptr<eng::sdl::SdlBackend> backend;
};

}  // namespace backend_test
