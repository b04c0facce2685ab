#pragma once
// A horizontal scroll view: the content rectangle slides inside the viewport (clipped to it)
// under the pointer, held within its ends without elastic bounce. The normalised position is
// 0 with the content's left edge at the viewport's left and 1 with its right edge at the
// viewport's right. Content no wider than the viewport does not scroll.

#include "engine/core/object.hpp"
#include "engine/input/drag_handler.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace eng {

class RectTransform;

class ScrollRect : public UiBehaviour, public DragHandler {
  LK_COMPONENT(ScrollRect)
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // its own rectangle when unset
  bool horizontal = true;

  unsigned uiRoles() const override { return 0; }
  void InspectFields(Inspector& inspector) const override;

  float horizontalNormalizedPosition() const;
  // Clamped to 0 .. 1.
  void setHorizontalNormalizedPosition(float position);

  bool WantsDrag() const override;
  void OnBeginDrag(const PointerDrag& drag) override;
  void OnDrag(const PointerDrag& drag) override;
  void OnEndDrag(const PointerDrag& drag) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  // The viewport's and the content's horizontal extent, in the viewport's units.
  struct Span {
    float viewMin = 0;
    float viewWidth = 0;
    float contentMin = 0;
    float contentWidth = 0;
    float hidden() const { return contentWidth - viewWidth; }
  };

  RectTransform& Viewport() const;
  bool Measure(Span& span) const;
  void MoveContentBy(float viewportUnits);
  void Clamp();
  bool ViewportPoint(Vec2 screenPoint, Vec2& local) const;

  bool dragging_ = false;
  float dragStartContentMin_ = 0;
  float dragStartPointer_ = 0;
};

}  // namespace eng
