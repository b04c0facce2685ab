#pragma once
// A fading group: its alpha multiplies the alpha of everything at and below its object; it can
// make the widgets below it non-interactable and let hits pass through its whole subtree.

#include "engine/ui/ui_behaviour.hpp"

namespace eng {

class CanvasGroup : public UiBehaviour {
  LK_COMPONENT(CanvasGroup)
 public:
  bool blocksRaycasts = true;

  unsigned uiRoles() const override { return kUiGroup; }
  void InspectFields(Inspector& inspector) const override;

  float alpha() const { return alpha_; }
  void setAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  // Whether the widgets below it can be used (and look it).
  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
};

class RectTransform;

// Whether every active fading group at and above `rect` allows interaction.
bool GroupsAllowInteraction(const RectTransform& rect);

}  // namespace eng
