#pragma once
// Draws a named sprite in the world at its object's position, rotation and scale.

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/render_pipeline.hpp"

namespace eng {

class SpriteRenderer : public Component, public DrawSource {
  LK_COMPONENT(SpriteRenderer)
 public:
  // An empty name draws nothing.
  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string name) { sprite_ = std::move(name); }
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool flip) { flipY_ = flip; }
  int sortingLayer() const override { return sortingLayer_; }
  void setSortingLayer(int layer) { sortingLayer_ = layer; }
  int sortingOrder() const override { return overCanvas_ ? canvasOrder_ : sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  // Draws with the overlays, after every canvas of a lower order (still placed through the
  // camera): for a world object the finger carries over the interface.
  void DrawOverCanvases(int canvasOrder) {
    overCanvas_ = true;
    canvasOrder_ = canvasOrder;
  }
  void DrawInWorld() { overCanvas_ = false; }
  // World units at scale 1. Without an explicit size, the sprite's native pixels / 100.
  Vec2 size() const;
  void setSize(Vec2 worldSize) { size_ = worldSize; }
  void clearSize() { size_ = {}; }
  bool hasExplicitSize() const { return size_.x > 0 && size_.y > 0; }
  // The point of the sprite at the object's position, 0..1 of its size; the centre by default.
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p) { pivot_ = p; }

  // The screen rectangle the sprite covers this frame (before rotation), through `camera`.
  Rect ScreenRect(const Camera& camera) const;

  DrawSpace drawSpace() const override {
    return overCanvas_ ? DrawSpace::Overlay : DrawSpace::World;
  }
  float sortingDepth() const override;
  void Draw(DrawContext& context) override;
  void InspectFields(Inspector& inspector) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  Vec2 size_{};
  Vec2 pivot_{0.5f, 0.5f};
  bool overCanvas_ = false;
  int canvasOrder_ = 0;
};

}  // namespace eng
