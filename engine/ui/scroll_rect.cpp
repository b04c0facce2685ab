/*
 * Slides a content rectangle horizontally inside a viewport. Measure expresses both extents in the
 * viewport's units as a Span, and the normalised position, the clamping and the drag all work on
 * that. Moves go through MoveContentBy, which converts them to the content's parent units and
 * changes its anchored position. While a drag runs, OnDrag keeps the content within its ends;
 * otherwise LateUpdate does.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace eng {
namespace {
// From `object`'s local units to those of `ancestor` (its world matrix relative to it).
Affine MatrixUpTo(const GameObject& object, const GameObject& ancestor) {
  // Objects on separate branches are related through world space. The climb below needs no
  // inverse, so it still works when an ancestor is scaled to zero.
  if (&object != &ancestor && !object.IsChildOf(ancestor)) {
    return ancestor.transform().WorldMatrix().Inverse() * object.transform().WorldMatrix();
  }
  Affine matrix;
  for (const GameObject* o = &object; o != &ancestor; o = o->parent()) {
    // Multiplying on the left applies the object's own matrix first and the outer ones after it.
    matrix = o->transform().LocalMatrix() * matrix;
  }
  return matrix;
}
}  // namespace

void ScrollRect::InspectFields(Inspector& inspector) const {
  inspector.Field("content", content);
  inspector.Field("viewport", viewport);
  inspector.Field("horizontal", horizontal);
  inspector.Field("horizontalNormalizedPosition", horizontalNormalizedPosition());
}

RectTransform& ScrollRect::Viewport() const {
  return viewport ? *viewport : rectTransform();
}

// Adds the mask when the viewport has none, so enabling again does not stack a second one. A
// viewport assigned while enabled gets its mask at the next enabling.
void ScrollRect::OnEnable() {
  GameObject& view = Viewport().gameObject();
  if (!view.GetComponent<RectMask>()) view.AddComponent<RectMask>();
}

// Although const, this may write the content's transform through ApplyIn. False means there is no
// content, and `span` is then unchanged.
bool ScrollRect::Measure(Span& span) const {
  RectTransform* contentRect = content.get();
  if (!contentRect) return false;
  contentRect->ApplyIn(contentRect->ParentRect());  // its numbers may have changed since layout
  const RectTransform& view = Viewport();
  const Rect viewRect = view.rect();
  const Rect contentBounds =
      BoundsThrough(MatrixUpTo(contentRect->gameObject(), view.gameObject()), contentRect->rect());
  span = {viewRect.x, viewRect.width, contentBounds.x, contentBounds.width};
  return true;
}

float ScrollRect::horizontalNormalizedPosition() const {
  Span span;
  if (!Measure(span) || span.hidden() <= 0) return 0;
  // With the viewport at -100, 200 wide, and content 500 wide, 300 units are hidden: content at
  // -100 reads 0, at -250 reads 0.5 and at -400 reads 1. The result is not clamped.
  return (span.viewMin - span.contentMin) / span.hidden();
}

void ScrollRect::setHorizontalNormalizedPosition(float position) {
  Span span;
  if (!Measure(span) || span.hidden() <= 0) return;
  const float target = span.viewMin - Clamp01(position) * span.hidden();
  MoveContentBy(target - span.contentMin);
}

// Expects `content` to be set, which callers establish by a successful Measure.
void ScrollRect::MoveContentBy(float viewportUnits) {
  if (viewportUnits == 0) return;
  RectTransform& contentRect = *content;
  const GameObject* parent = contentRect.gameObject().parent();
  // The content's anchored position is in its parent's units.
  Vec2 delta{viewportUnits, 0};
  if (parent) {
    const Affine parentToView = MatrixUpTo(*parent, Viewport().gameObject());
    // Converted as a vector, so the parent's offset does not matter: if the parent appears at
    // twice its size in the viewport, 10 viewport units become 5.
    delta = parentToView.Inverse().ApplyVector(delta);
  }
  contentRect.setAnchoredPosition(contentRect.anchoredPosition() + delta);
}

void ScrollRect::Clamp() {
  Span span;
  if (!Measure(span) || span.hidden() <= 0) return;
  // The hidden width is positive here, which keeps the lower bound below the upper one as
  // std::clamp requires. The tolerance on the next line stops rounding in the matrices from
  // nudging the content frame after frame.
  const float clamped = std::clamp(span.contentMin, span.viewMin - span.hidden(), span.viewMin);
  if (std::abs(clamped - span.contentMin) > 1e-4f) MoveContentBy(clamped - span.contentMin);
}

void ScrollRect::LateUpdate() {
  if (!dragging_) Clamp();
}

bool ScrollRect::ViewportPoint(Vec2 screenPoint, Vec2& local) const {
  return Viewport().ScreenPointToLocalPoint(screenPoint, local);
}

bool ScrollRect::WantsDrag() const {
  return horizontal && content && isActiveAndEnabled();
}

void ScrollRect::OnBeginDrag(const PointerDrag& drag) {
  Span span;
  Vec2 local;
  // Measured from the press position, so the distance covered before the drag was recognised
  // counts too. If either step fails, `dragging_` stays as it was.
  if (!Measure(span) || !ViewportPoint(drag.pressPosition, local)) return;
  dragging_ = true;
  dragStartContentMin_ = span.contentMin;
  dragStartPointer_ = local.x;
}

void ScrollRect::OnDrag(const PointerDrag& drag) {
  Span span;
  Vec2 local;
  if (!dragging_ || !Measure(span) || !ViewportPoint(drag.position, local)) return;
  if (span.hidden() <= 0) return;
  // Worked out from the start of the drag, not from the previous event, so pulling past an end
  // does not build up: the content moves again once the pointer is back in range. The pointer is
  // read in viewport space because the content itself moves.
  const float wanted = dragStartContentMin_ + (local.x - dragStartPointer_);
  const float clamped = std::clamp(wanted, span.viewMin - span.hidden(), span.viewMin);
  MoveContentBy(clamped - span.contentMin);
}

void ScrollRect::OnEndDrag(const PointerDrag&) {
  dragging_ = false;
}

}  // namespace eng
