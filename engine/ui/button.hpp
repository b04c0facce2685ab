#pragma once
// A push button. A click (press and release over it) while it is interactable runs the click
// actions the scene wired, then the listeners of `onClick`. While held it shrinks its object to
// 0.95 of its size; while not interactable its target graphic is greyed. A non-interactable
// button still takes the press, so nothing behind it reacts, and does nothing with it.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/flow/event.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace eng {

// A call the scene wired to a button, named for the inspector ("FoodController.PurchaseFood").
struct ClickAction {
  std::string name;
  Ref<Object> owner;  // the call is skipped once its owner is destroyed
  std::function<void()> call;
  std::string ToString() const { return name; }
};

class Button : public UiBehaviour {
  LK_COMPONENT(Button)
 public:
  static constexpr float kPressedScale = 0.95f;

  Ref<Graphic> targetGraphic;  // greyed while not interactable; the object's Image when unset
  std::vector<ClickAction> clickActions;
  Event<> onClick;

  unsigned uiRoles() const override { return kUiLayout; }
  void InspectFields(Inspector& inspector) const override;
  std::optional<bool> InspectInteractable() const override { return IsInteractable(); }

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);
  // Its own flag and every fading group above it allow interaction.
  bool IsInteractable() const;
  void AddClickAction(const Object& owner, std::string name, std::function<void()> call);

  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnPointerClick(PointerEvent& event) override;
  void OnCanvasLayout(const UiLayoutState& state) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowLook(bool usable);
  void Release();

  bool interactable_ = true;
  bool held_ = false;
  Vec3 restScale_{1, 1, 1};
};

}  // namespace eng
