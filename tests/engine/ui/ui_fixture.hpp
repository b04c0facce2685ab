#pragma once
// A world with a 540 x 960 screen (canvas scale 0.5) and helpers that build user-interface
// trees and feed the pointer.

#include <string>

#include "engine/core/world.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_registry.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/world_fixture.hpp"

namespace ui_testing {

class UiTest : public testing_support::WorldTest {
 protected:
  UiTest() { world().Service<eng::Screen>().SetSize(540, 960); }

  eng::Input& input() { return world().Service<eng::Input>(); }
  eng::EventSystem& events() { return world().Service<eng::EventSystem>(); }
  eng::CanvasRegistry& canvases() { return world().Service<eng::CanvasRegistry>(); }

  eng::Canvas& MakeCanvas(const std::string& name = "Canvas", int order = 0) {
    eng::GameObject& object = world().CreateObject(name);
    object.AddComponent<eng::RectTransform>();
    eng::Canvas& canvas = object.AddComponent<eng::Canvas>();
    canvas.setSortingOrder(order);
    return canvas;
  }

  // A rectangle with point anchors at `anchor`, centred pivot unless given.
  static eng::RectTransform& MakeRect(eng::GameObject& parent, const std::string& name,
                                      eng::Vec2 anchoredPosition, eng::Vec2 size,
                                      eng::Vec2 anchor = {0.5f, 0.5f},
                                      eng::Vec2 pivot = {0.5f, 0.5f}) {
    eng::GameObject& object = parent.CreateChild(name);
    eng::RectTransform& rect = object.AddComponent<eng::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.setPivot(pivot);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(anchoredPosition);
    return rect;
  }

  static eng::Image& MakeImage(eng::GameObject& parent, const std::string& name,
                               eng::Vec2 anchoredPosition, eng::Vec2 size) {
    return MakeRect(parent, name, anchoredPosition, size).gameObject().AddComponent<eng::Image>();
  }

  // A press and a release at the same point; the click lands in the second frame.
  void Tap(eng::Vec2 screenPoint) {
    input().QueuePointerDown(screenPoint);
    input().QueuePointerUp(screenPoint);
    Frames(2);
  }

  eng::DrawList DrawFrame() {
    eng::DrawList list;
    world().Service<eng::RenderPipeline>().BuildFrame(world(), list);
    return list;
  }
};

// Screen pixels of the canvas point (x, y) in reference units, at scale 0.5 from the lower left.
constexpr eng::Vec2 Px(float canvasX, float canvasY) {
  return {canvasX * 0.5f, canvasY * 0.5f};
}

}  // namespace ui_testing
