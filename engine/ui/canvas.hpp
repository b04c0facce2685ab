#pragma once
// A screen canvas: the root of a user-interface tree, drawn over the world in its sorting
// order. Its reference resolution (1080 x 1920) is scaled to the screen so that the whole of
// it fits ("expand"): scale = min(screen width / 1080, screen height / 1920), and the canvas
// rectangle is the screen divided by the scale. The canvas object sits at the screen centre
// with that scale, so a user-interface object's transform position is its pivot in screen
// pixels. A canvas under another one is simply part of that one's tree.

#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/render_pipeline.hpp"
#include "engine/ui/canvas_painter.hpp"
#include "engine/ui/ui_behaviour.hpp"
#include "engine/ui/ui_hit.hpp"

namespace eng {

class Canvas : public UiBehaviour, public DrawSource {
  LK_COMPONENT(Canvas)
 public:
  static constexpr Vec2 kReferenceResolution{1080, 1920};

  Vec2 referenceResolution = kReferenceResolution;

  unsigned uiRoles() const override { return 0; }
  void InspectFields(Inspector& inspector) const override;

  int sortingOrder() const override { return sortingOrder_; }
  void setSortingOrder(int order) { sortingOrder_ = order; }
  DrawSpace drawSpace() const override { return DrawSpace::Overlay; }
  void Draw(DrawContext& context) override;

  // Screen pixels per canvas unit, for the screen as it is now.
  float scaleFactor() const;
  // The canvas rectangle's size in canvas units.
  Vec2 size() const;
  static float ScaleFor(Vec2 reference, int screenWidth, int screenHeight);
  // Whether no canvas lies above this one (only such a canvas fits the screen and draws).
  bool isRootCanvas() const;

  // Fits the canvas to the screen and lays out its whole tree now.
  void LayoutNow();
  // Fits the canvas to the screen and lays out what changed in its tree since the last pass
  // (the frame does this before the pointer is routed and again before drawing).
  void LayoutChanges();
  // The elements under a screen point, topmost first; appended to `hits`. Returns whether
  // anything was hit.
  bool Raycast(Vec2 screenPoint, std::vector<UiHit>& hits, bool topmostOnly) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FitToScreen();
  Affine ParentMatrix() const;
  bool HitTree(const GameObject& object, const RectTransform* rectTransform,
               const Affine& parentMatrix, const Rect& parentRect, Vec2 point,
               std::vector<UiHit>& hits, bool topmostOnly) const;

  int sortingOrder_ = 0;
  CanvasPainter painter_;
};

}  // namespace eng
