/*
 * Turns a label placed in the world into one TextCommand for the draw list. OnEnable() puts the
 * component in the RenderPipeline and OnDisable() takes it out; Draw() projects its rectangle
 * through the camera and converts world units to pixels.
 */
#include "engine/render/text_renderer.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen_quad.hpp"

namespace eng {

void TextRenderer::OnEnable() {
  world().Service<RenderPipeline>().Add(*this, *this);
}

void TextRenderer::OnDisable() {
  world().Service<RenderPipeline>().Remove(*this);
}

void TextRenderer::InspectFields(Inspector& inspector) const {
  inspector.Field("text", text_);
  inspector.Field("fontSize", fontSize);
  inspector.Field("color", color);
  inspector.Field("bold", bold);
  inspector.Field("outlineColor", outlineColor);
  inspector.Field("outlineWidth", outlineWidth);
  inspector.Field("size", size);
  inspector.Field("pivot", pivot);
  inspector.Field("sortingLayer", sortingLayerValue);
  inspector.Field("sortingOrder", sortingOrderValue);
}

// The depth comes from the transform even after DrawOverCanvases(), which changes only the draw
// space and the order.
float TextRenderer::sortingDepth() const {
  return transform().position().z;
}

void TextRenderer::Draw(DrawContext& context) {
  if (text_.empty() || color.a <= 0 || !context.camera) return;
  const Affine matrix = transform().WorldMatrix();
  const ScreenQuad quad = ProjectQuad(*context.camera, matrix, size, pivot);
  if (!quad.visible) return;
  // Text is drawn upright; the object's vertical scale sizes it with the rectangle.
  const float scaleY =
      matrix.c == 0 ? std::abs(matrix.d) : std::sqrt(matrix.c * matrix.c + matrix.d * matrix.d);
  const float pixels = context.camera->PixelsPerUnit() * scaleY;
  const bool outlined = outlineWidth > 0 && outlineColor.a > 0;
  // Added only after the early returns, so a label that is empty, transparent or not visible
  // leaves no command behind.
  TextCommand& command = context.list.Add<TextCommand>();
  command.text = text_;
  command.dest = quad.dest;
  // With 100 pixels per unit and a vertical scale of 2, a fontSize of 0.4 becomes 80 pixels.
  command.fontSize = fontSize * pixels;
  command.color = color;
  command.align = alignment;
  command.bold = bold;
  command.outline = outlined ? outlineColor : Color::Clear();
  command.outlineWidth = outlined ? outlineWidth * pixels : 0.0f;
  command.shrinkToFit = true;
}

}  // namespace eng
