/*
 * Keeps a value inside a range and shows it through a fill and a handle. Value and limit changes,
 * pointer input included, end in Set, which clamps, refreshes the visuals and then reports a
 * change. The visuals are refreshed on enabling and by the canvas layout hook too, so they follow
 * fields that were assigned directly.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_text.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

void Slider::InspectFields(Inspector& inspector) const {
  inspector.Field("minValue", minValue_);
  inspector.Field("maxValue", maxValue_);
  inspector.Field("wholeNumbers", wholeNumbers_);
  inspector.Field("value", value_);
  inspector.Field("interactable", interactable_);
  inspector.Field("fillRect", fillRect);
  inspector.Field("handleRect", handleRect);
}

std::optional<std::string> Slider::InspectValue() const {
  return FloatText(value_);
}

bool Slider::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && GroupsAllowInteraction(rectTransform());
}

float Slider::Clamped(float value) const {
  // Ordering the limits lets a reversed range work, as std::clamp needs low not above high.
  // Rounding after the clamp stays in range because the limits are themselves rounded while whole
  // numbers are on.
  const float low = std::min(minValue_, maxValue_);
  const float high = std::max(minValue_, maxValue_);
  float v = std::clamp(value, low, high);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float value, bool notify) {
  const float clamped = Clamped(value);
  const bool changed = clamped != value_;
  value_ = clamped;
  // Runs even if the value is unchanged, since a new limit alone shifts the normalised value. It
  // comes before the event so that listeners find the visuals up to date.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Send(value_);
}

void Slider::setMinValue(float value) {
  minValue_ = wholeNumbers_ ? std::round(value) : value;
  // Clamps the current value again and may notify: with a value of 2 in 0 to 10, a new minimum of
  // 5 makes it 5 and sends the event.
  Set(value_, true);
}

void Slider::setMaxValue(float value) {
  maxValue_ = wholeNumbers_ ? std::round(value) : value;
  Set(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  // The limits are rounded before the value is clamped to them; 0.4 to 2.6 becomes 0 to 3.
  if (whole) {
    minValue_ = std::round(minValue_);
    maxValue_ = std::round(maxValue_);
  }
  Set(value_, true);
}

float Slider::normalizedValue() const {
  // Avoids dividing by zero on an empty range. A reversed range works: from 10 to 0, a value of 2
  // gives 0.8.
  if (maxValue_ == minValue_) return 0;
  return Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::setNormalizedValue(float normalized) {
  // Whole numbers round the result: 0.5 on a range of 0 to 5 gives 2.5, stored as 3.
  setValue(Lerp(minValue_, maxValue_, Clamp01(normalized)));
}

void Slider::OnEnable() {
  UpdateVisuals();
}

void Slider::OnCanvasLayout(const UiLayoutState&) {
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float shown = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Image* image = nullptr;
    for (UiBehaviour* part : fill->Parts()) {
      // The role bit is tested first, so the cast is tried just on graphics.
      if ((part->uiRoles() & kUiGraphic) && (image = dynamic_cast<Image*>(part))) break;
    }
    // A filled image keeps its rectangle and shows part of itself; otherwise the rectangle's
    // anchors are stretched, for example 0 to 0.25 for a quarter. The vertical anchors are kept.
    if (image && image->type == ImageType::Filled) {
      image->fillAmount = shown;
    } else if (fill->anchorMin().x != 0 || fill->anchorMax().x != shown) {
      fill->SetAnchors({0, fill->anchorMin().y}, {shown, fill->anchorMax().y});
    }
  }
  if (RectTransform* handle = handleRect.get()) {
    if (handle->anchorMin().x != shown || handle->anchorMax().x != shown) {
      handle->SetAnchors({shown, handle->anchorMin().y}, {shown, handle->anchorMax().y});
    }
  }
}

void Slider::SetFromScreenPoint(Vec2 screenPoint) {
  // The value runs along the area the fill (or the handle) moves in.
  const RectTransform* area = &rectTransform();
  const RectTransform* moving = fillRect ? fillRect.get() : handleRect.get();
  if (moving && moving->gameObject().parent()) {
    if (const auto* parentRect = moving->gameObject().parent()->GetComponent<RectTransform>()) {
      area = parentRect;
    }
  }
  Vec2 local;
  const Rect rect = area->rect();
  // An area without width or with a collapsed matrix cannot give a value, so the old one stays.
  if (rect.width <= 0 || !area->ScreenPointToLocalPoint(screenPoint, local)) return;
  // `rect.x` is the left edge relative to the pivot: in an area 200 wide with a centred pivot it
  // is -100, so a local x of 50 gives 0.75. Points beyond the ends are clamped by
  // setNormalizedValue.
  setNormalizedValue((local.x - rect.x) / rect.width);
}

void Slider::OnPointerDown(PointerEvent& event) {
  if (IsInteractable()) SetFromScreenPoint(event.screenPosition);
}

void Slider::OnDrag(const PointerDrag& drag) {
  // Checked on each drag event, so a slider made non-interactable during a drag stops following
  // the pointer.
  if (IsInteractable()) SetFromScreenPoint(drag.position);
}

}  // namespace eng
