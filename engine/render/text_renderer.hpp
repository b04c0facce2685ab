#pragma once
// Draws a text label in the world at its object's position: a rectangle of `size` world units
// whose `pivot` sits at the object, the text aligned inside it at `fontSize` world units. It
// sorts with the sprites (layer, order, depth), so a figure's label is covered by what covers
// the figure.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_pipeline.hpp"

namespace eng {

class TextRenderer : public Component, public DrawSource {
  LK_COMPONENT(TextRenderer)
 public:
  float fontSize = 0.4f;  // world units
  Color color = Color::White();
  bool bold = true;
  Color outlineColor = Color::Clear();
  float outlineWidth = 0;  // world units
  TextAlign alignment = TextAlign::Center;
  Vec2 size{2, 0.6f};  // world units
  Vec2 pivot{0.5f, 0.5f};
  int sortingLayerValue = 0;
  int sortingOrderValue = 0;

  const std::string& text() const { return text_; }
  // Copied into the storage the text has, so a text set in every event takes no new memory.
  void setText(std::string_view text) { text_.assign(text); }
  void setSortingOrder(int order) { sortingOrderValue = order; }

  void InspectFields(Inspector& inspector) const override;
  std::optional<std::string> InspectText() const override { return text_; }

  // Draws with the overlays, after every canvas of a lower order (still placed through the
  // camera), as a SpriteRenderer can: the label of a world object the finger carries.
  void DrawOverCanvases(int canvasOrder) {
    overCanvas_ = true;
    canvasOrder_ = canvasOrder;
  }

  DrawSpace drawSpace() const override {
    return overCanvas_ ? DrawSpace::Overlay : DrawSpace::World;
  }
  int sortingLayer() const override { return sortingLayerValue; }
  int sortingOrder() const override { return overCanvas_ ? canvasOrder_ : sortingOrderValue; }
  float sortingDepth() const override;
  void Draw(DrawContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string text_;
  bool overCanvas_ = false;
  int canvasOrder_ = 0;
};

}  // namespace eng
