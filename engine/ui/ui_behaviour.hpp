#pragma once
// Base of the user-interface components. The canvas passes find them with one cast per
// component and then ask what part each plays.

#include <cstdint>

#include "engine/core/component.hpp"

namespace eng {

class GameObject;
class RectTransform;

// What a user-interface component takes part in.
enum UiRole : unsigned {
  kUiRect = 1u << 0,      // the RectTransform
  kUiGraphic = 1u << 1,   // draws and can be hit
  kUiGroup = 1u << 2,     // a CanvasGroup: alpha, interaction, hit blocking
  kUiMask = 1u << 3,      // clips its subtree to its rectangle
  kUiLayout = 1u << 4,    // wants OnCanvasLayout
  kUiArranges = 1u << 5,  // places its object's children: its hooks run again when they change
};

// Carried down the layout pass.
struct UiLayoutState {
  bool interactable = true;  // no fading group above forbids interaction
};

class UiBehaviour : public Component {
 public:
  virtual unsigned uiRoles() const = 0;
  // Called by the layout pass on an active, enabled component before its object's children are
  // laid out (layout groups place them here; sliders and buttons refresh their looks).
  virtual void OnCanvasLayout(const UiLayoutState&) {}

  // The rectangle of this object (every user-interface object has one; see Awake).
  RectTransform& rectTransform() const;

 protected:
  // Adds the RectTransform this object needs when the scene did not, and has the object laid
  // out again with its new part.
  void Awake() override;

 private:
  // Looked up again only when the object's components change (see GameObject::componentStamp).
  mutable RectTransform* rect_ = nullptr;
  mutable std::uint64_t rectStamp_ = 0;
};

// The object's RectTransform, added when it has none.
RectTransform& EnsureRectTransform(GameObject& object);

}  // namespace eng
