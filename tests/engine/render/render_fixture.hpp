/*
 * Gives rendering tests a ready scene and a short route from objects to draw commands. A test
 * creates objects, calls Build() to fill the shared list, then picks out one kind of command with
 * CommandsOf(). The list changes only in Build(), so a test has to build again after changing the
 * scene.
 */
#pragma once
// A world with a 540 x 960 screen, a main camera at the origin showing 10 units of height
// (96 pixels per unit) and an art folder of the test's own.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_library.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/world_fixture.hpp"

namespace render_test {

class RenderTest : public testing_support::WorldTest {
 protected:
  // Members are initialised before this body runs, so the art folder already exists although it is
  // declared further down.
  RenderTest() {
    world().Service<eng::Screen>().SetSize(540, 960);
    world().Service<eng::SpriteLibrary>().SetArtFolder(art.path());
    eng::GameObject& cameraObject = world().CreateObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setLocalPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<eng::Camera>();
    camera->orthographicSize = 5;
  }

  // Write the file before its sprite is first looked up, since the library caches the size it
  // reads.
  void WriteSvg(const std::string& name, int width, int height) {
    std::ofstream(art / (name + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' width='" << width << "' height='" << height
        << "'><rect width='" << width << "' height='" << height << "' fill='#F4D03F'/></svg>";
  }

  // The reference is to the member list, so the next call changes what it refers to.
  const eng::DrawList& Build() {
    world().Service<eng::RenderPipeline>().BuildFrame(world(), list);
    return list;
  }

  // Copies the matches in drawing order, so the result outlives the next Build().
  template <class T>
  std::vector<T> CommandsOf() {
    std::vector<T> out;
    for (const eng::DrawCommand& c : list.commands()) {
      if (const T* t = std::get_if<T>(&c)) out.push_back(*t);
    }
    return out;
  }

  lk_test::TempFolder art;
  eng::Camera* camera = nullptr;
  eng::DrawList list;
};

inline void ExpectRectNear(const eng::Rect& a, const eng::Rect& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.width, b.width, tolerance);
  EXPECT_NEAR(a.height, b.height, tolerance);
}

}  // namespace render_test
