/*
 * Draws one sprite by projecting its object's matrix, size and pivot into a screen quad and adding
 * a command for it. It is registered with the render pipeline while enabled, and the pipeline
 * reads its sorting keys and calls Draw. ScreenRect uses the same projection, so it matches what
 * Draw places.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen_quad.hpp"
#include "engine/render/sprite_library.hpp"

namespace eng {

void SpriteRenderer::OnEnable() {
  world().Service<RenderPipeline>().Add(*this, *this);
}

void SpriteRenderer::OnDisable() {
  world().Service<RenderPipeline>().Remove(*this);
}

Vec2 SpriteRenderer::size() const {
  // An explicit size wins, and needs both sides above 0; otherwise the library may read the file
  // to learn the size.
  if (hasExplicitSize()) return size_;
  if (sprite_.empty()) return {};
  return world().Service<SpriteLibrary>().WorldSize(sprite_);
}

float SpriteRenderer::sortingDepth() const {
  return transform().position().z;
}

Rect SpriteRenderer::ScreenRect(const Camera& camera) const {
  return ProjectQuad(camera, transform().WorldMatrix(), size(), pivot_).dest;
}

void SpriteRenderer::Draw(DrawContext& context) {
  // The camera test matters in the overlay pass, which runs even without a camera.
  if (sprite_.empty() || color_.a <= 0 || !context.camera) return;
  const ScreenQuad quad = ProjectQuad(*context.camera, transform().WorldMatrix(), size(), pivot_);
  if (!quad.visible) return;
  // A mirroring matrix keeps its x axis, so the picture turns upside down about it.
  SpriteCommand& command = context.list.Add<SpriteCommand>();
  command.sprite = sprite_;
  command.dest = quad.dest;
  command.rotation = quad.rotation;
  command.tint = color_;
  command.flipX = flipX_;
  // Two flips cancel out: flipY set on a mirrored quad gives false.
  command.flipY = flipY_ != quad.mirrored;
}

void SpriteRenderer::InspectFields(Inspector& inspector) const {
  inspector.Field("sprite", sprite_);
  inspector.Field("color", color_);
  inspector.Field("flipX", flipX_);
  inspector.Field("flipY", flipY_);
  inspector.Field("sortingLayer", sortingLayer_);
  inspector.Field("sortingOrder", sortingOrder_);
  // Shows the stored size, which stays zero while the size comes from the sprite.
  inspector.Field("size", size_);
  inspector.Field("pivot", pivot_);
}

}  // namespace eng
