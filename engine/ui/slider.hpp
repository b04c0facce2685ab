#pragma once
// A horizontal slider or progress bar: a value clamped to its range (whole numbers on request),
// shown by a fill rectangle whose width follows the normalised value and an optional handle.
// Only an interactable slider takes presses and drags; sliders start display-only.

#include <optional>
#include <string>

#include "engine/core/object.hpp"
#include "engine/flow/event.hpp"
#include "engine/input/drag_handler.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace eng {

class RectTransform;

class Slider : public UiBehaviour, public DragHandler {
  LK_COMPONENT(Slider)
 public:
  // Its anchors span 0 .. the normalised value of its parent's width (or, on a filled Image,
  // its fill amount follows the value).
  Ref<RectTransform> fillRect;
  // Its anchors sit at the normalised value of its parent's width.
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  unsigned uiRoles() const override { return kUiLayout; }
  void InspectFields(Inspector& inspector) const override;
  std::optional<std::string> InspectValue() const override;
  std::optional<bool> InspectInteractable() const override { return IsInteractable(); }

  float minValue() const { return minValue_; }
  void setMinValue(float value);
  float maxValue() const { return maxValue_; }
  void setMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void setWholeNumbers(bool whole);
  float value() const { return value_; }
  // Clamped to the range; onValueChanged hears of a change.
  void setValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void setNormalizedValue(float normalized);

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }
  bool IsInteractable() const;

  bool ReceivesPointer() const override { return IsInteractable(); }
  bool WantsDrag() const override { return IsInteractable(); }
  void OnPointerDown(PointerEvent& event) override;
  void OnDrag(const PointerDrag& drag) override;
  void OnCanvasLayout(const UiLayoutState& state) override;

 protected:
  void OnEnable() override;

 private:
  float Clamped(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromScreenPoint(Vec2 screenPoint);

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  bool interactable_ = false;
};

}  // namespace eng
