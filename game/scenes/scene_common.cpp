/*
 * Assembles the parts the scenes share: a systems object, a world camera with or without dragging,
 * and two kinds of layer under a canvas. Each builder creates its objects, adds the components and
 * returns the part for the scene to extend. BoundsInside is plain arithmetic on the art's
 * rectangle, and its result is what BuildScrollingCamera takes as limits.
 */
#include "game/scenes/scene_common.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "game/economy/game_prefs.hpp"
#include "game/presentation/follow_object.hpp"
#include "game/presentation/safe_area.hpp"
#include "game/presentation/screen_scroll.hpp"
#include "game/presentation/sound_manager.hpp"
#include "game/scenes/ui_kit.hpp"

namespace game {

eng::GameObject& BuildGameSystems(eng::World& world) {
  eng::GameObject& systems = world.CreateObject("GameSystems");
  systems.AddComponent<GamePrefs>();
  systems.AddComponent<SoundManager>();
  return systems;
}

eng::GameObject& BuildMainCamera(eng::World& world, float x, float y, float orthographicSize) {
  eng::GameObject& object = world.CreateObject("Main Camera");
  object.setTag("MainCamera");
  // The camera stands at z -10, back from the z 0 plane where BuildWorldLayer puts its anchor.
  object.transform().setLocalPosition({x, y, -10});
  object.AddComponent<eng::Camera>().orthographicSize = orthographicSize;
  return object;
}

// The position is used as given; `bounds` is only copied into the ScreenScroll, so a later change
// to the caller's struct has no effect.
ScreenScroll& BuildScrollingCamera(eng::World& world, float x, float y, float orthographicSize,
                                   const CameraBounds& bounds) {
  eng::GameObject& object = BuildMainCamera(world, x, y, orthographicSize);
  ScreenScroll& scroll = object.AddComponent<ScreenScroll>();
  scroll.camera = object.GetComponent<eng::Camera>();
  scroll.minX = bounds.minX;
  scroll.maxX = bounds.maxX;
  scroll.minY = bounds.minY;
  scroll.maxY = bounds.maxY;
  return scroll;
}

CameraBounds BoundsInside(const eng::Rect& art, float orthographicSize) {
  const eng::Vec2 reference = eng::Canvas::kReferenceResolution;
  const float halfHeight = orthographicSize;
  // Orthographic size is half the view's height, so half the width follows from the aspect: at
  // 9:16 a size of 8 gives 4.5.
  const float halfWidth = orthographicSize * reference.x / reference.y;
  const auto axis = [](float low, float length, float half, float& min, float& max) {
    min = low + half;
    max = low + length - half;
    // With a half view of 4.5, art from -10 to 10 gives -5.5 to 5.5. Art from -3 to 3 gives 1.5
    // and -1.5, which cross, so both become the centre, 0.
    if (min > max) min = max = low + length / 2;
  };
  CameraBounds bounds;
  axis(art.x, art.width, halfWidth, bounds.minX, bounds.maxX);
  axis(art.y, art.height, halfHeight, bounds.minY, bounds.maxY);
  return bounds;
}

eng::GameObject& BuildWorldLayer(eng::GameObject& canvas, eng::Vec2 rest) {
  eng::World& world = canvas.world();
  // The anchor is an object of the world, not of the canvas: it stays at `rest` while the camera
  // moves, which gives the layer a fixed world point to follow.
  eng::GameObject& anchor = world.CreateObject("WorldLayerAnchor");
  anchor.transform().setPosition({rest.x, rest.y, 0});
  eng::GameObject& layer = canvas.CreateChild("WorldLayer");
  // The reference screen's size, not the canvas's: on a phone taller than 9:16 the canvas grows,
  // and what lies on the world would drift apart from it along the extra height.
  ui::Place(layer, {ui::Anchor::Center, {0, 0}, eng::Canvas::kReferenceResolution});
  layer.AddComponent<FollowObject>().target = &anchor;
  return layer;
}

eng::GameObject& BuildSafeArea(eng::GameObject& canvas) {
  eng::GameObject& area = canvas.CreateChild("SafeArea");
  ui::Place(area, ui::kFill);
  area.AddComponent<SafeArea>();
  return area;
}

}  // namespace game
