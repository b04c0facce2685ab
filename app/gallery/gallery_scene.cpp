/*
 * Registers the gallery scene and builds the part of it that lives in the world: a camera, three
 * sprites and a particle fountain. When the scene is built, a GalleryMotion component is created
 * first. The world and canvas builders then fill in its references, and it sets those objects
 * moving when it starts. The fish and the fountain need no such reference, as their own components
 * animate them.
 */
#include "app/gallery/gallery_scene.hpp"

#include "app/gallery/gallery_canvas.hpp"
#include "app/gallery/gallery_motion.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_animator.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/scenes/palette.hpp"

namespace app {
namespace {

namespace palette = game::palette;

// Scales x and y alike and leaves z at 1. It returns the renderer, from which callers reach the
// object for further components.
eng::SpriteRenderer& WorldSprite(eng::World& world, const std::string& name,
                                 const std::string& sprite, eng::Vec3 position, float scale) {
  eng::GameObject& object = world.CreateObject(name);
  object.transform().setLocalPosition(position);
  object.transform().setLocalScale({scale, scale, 1});
  eng::SpriteRenderer& renderer = object.AddComponent<eng::SpriteRenderer>();
  renderer.setSprite(sprite);
  return renderer;
}

// The strip along the bottom of the screen, seen through the camera: sprites that turn,
// breathe and swim, and a fountain of coins.
void BuildWorld(eng::World& world, GalleryMotion& motion) {
  eng::GameObject& cameraObject = world.CreateObject("Main Camera");
  cameraObject.setTag("MainCamera");
  cameraObject.transform().setLocalPosition({0, 0, -10});
  eng::Camera& camera = cameraObject.AddComponent<eng::Camera>();
  // Half the visible height, so the view spans y from -5 to 5 and the strip at -4.25 lies close to
  // its lower edge.
  camera.orthographicSize = 5;
  camera.backgroundColor = palette::kWater;

  constexpr float kStripY = -4.25f;
  // Kept for GalleryMotion, which turns the star and makes the coin below swell and shrink.
  motion.spinner =
      &WorldSprite(world, "Star", "gallery_star", {-1.9f, kStripY, 0}, 0.45f).gameObject();
  motion.pulse = &WorldSprite(world, "Coin", "gallery_coin", {1.9f, kStripY, 0}, 0.4f).gameObject();
  eng::SpriteRenderer& fish =
      WorldSprite(world, "Fish", "gallery_fish_0", {-0.6f, kStripY, 0}, 0.5f);
  fish.setFlipX(true);
  eng::SpriteAnimator& swim = fish.gameObject().AddComponent<eng::SpriteAnimator>();
  swim.AddState(eng::AnimationState{"Swim", {"gallery_fish_0", "gallery_fish_1"}, 4, true, {}});
  // Must match the name of the state added above, which alternates the two fish pictures.
  swim.defaultState = "Swim";

  eng::GameObject& fountain = world.CreateObject("Fountain");
  fountain.transform().setLocalPosition({0.8f, kStripY - 0.4f, 0});
  // Measured in world units, unlike the sparks on the canvas. A coin thrown straight up at 3.5
  // against a gravity of 6 climbs about one unit, which keeps the fountain near the strip.
  fountain.AddComponent<eng::ParticleSystem>(eng::ParticleSettings{.burstCount = 8,
                                                                   .duration = 1.2f,
                                                                   .loop = true,
                                                                   .playOnAwake = true,
                                                                   .lifetime = 1.1f,
                                                                   .startSpeedMin = 2,
                                                                   .startSpeedMax = 3.5f,
                                                                   .spreadAngle = 50,
                                                                   .gravity = 6,
                                                                   .startSize = 0.28f,
                                                                   .sprite = "gallery_coin",
                                                                   .sortingOrderValue = 5});
}

}  // namespace

// Only stores the recipe under the scene's name; the objects are made when the world runs it. The
// component has to exist before the two builders are called, because both write into it.
void RegisterGalleryScene(eng::World& world) {
  world.RegisterScene(std::string(kGalleryScene), [](eng::World& w) {
    GalleryMotion& motion = w.CreateObject("Gallery").AddComponent<GalleryMotion>();
    BuildWorld(w, motion);
    BuildGalleryCanvas(w, motion);
  });
}

}  // namespace app
