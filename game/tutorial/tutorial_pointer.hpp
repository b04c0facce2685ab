#pragma once
// A moving hand that shows the player the control to use: it taps at a button or a pond, or
// carries an item from the board to the track, over and over. It points at the first of its
// stops that the player can use now (shown, and interactable when it is a button), and hides
// while none can be used (a cycle still running). The screen around the control is dimmed
// through a hole (CartoonMaskUI); a caption says what to do. Nothing of it takes a tap. The
// runner reads where it points from `target` and `dragTo`.

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "game/tutorial/pointer_stop.hpp"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace game {

class TutorialPointer : public eng::Component {
  LK_COMPONENT(TutorialPointer)
  LK_FIELDS(stops, dim, hole, hand, caption, captionPanel, target_, dragTo_)

 public:
  static constexpr float kTapPeriod = 1.0f;   // seconds of one tap
  static constexpr float kDragPeriod = 1.8f;  // seconds of one carry, with its pauses
  static constexpr float kTapTravel = 40;     // canvas units the hand travels to touch
  static constexpr float kHolePadding = 18;   // canvas units around the control
  static constexpr float kEdgeMargin = 60;    // a control off the screen: the hand at the edge
  static constexpr float kHandReach = 190;    // how far the hand hangs below its fingertip
  static constexpr float kBottomClear = 230;  // the bottom bar's height and a little more
  static constexpr float kCaptionMaxWidth = 1000;
  static constexpr float kCaptionMargin = 20;  // canvas units between the caption and an edge
  static constexpr const char* kPopupClose = "Panel/Close";  // below a popup drawn on top

  std::vector<PointerStop> stops;
  eng::Ref<eng::GameObject> dim;  // carries the CartoonMaskUI
  eng::Ref<eng::RectTransform> hole;
  eng::Ref<eng::RectTransform> hand;  // its pivot is the fingertip
  eng::Ref<eng::Text> caption;
  eng::Ref<eng::RectTransform> captionPanel;

  eng::GameObject* target() const { return target_.get(); }
  eng::GameObject* dragTo() const { return dragTo_.get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // The first stop that can be used now; false when none.
  bool Choose(const PointerStop*& stop);
  bool FindOnBoard();
  // The close button of a popup drawn over everything, when the player can use it.
  eng::GameObject* OpenPopupClose();
  void Show(const PointerStop& stop);
  void Hide();
  void PlaceHand(const eng::Rect& from, const eng::Rect* to, float scale);
  void PlaceCaption(const PointerStop& stop, const eng::Rect& near, float scale);

  eng::Ref<eng::GameObject> target_;
  eng::Ref<eng::GameObject> dragTo_;
  std::vector<eng::Ref<eng::GameObject>> resolved_;  // per stop: target, dragTo, when
  double shownSince_ = 0;
};

}  // namespace game
