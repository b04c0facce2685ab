#pragma once
// A user-interface rectangle: anchors in the parent's rectangle, a pivot, an anchored position
// and a size delta. These numbers are the truth; the layout pass writes the object's transform
// from them. Game code may also place the object through its transform (a screen point under
// a canvas): the next layout adopts that position as the new anchored position.
//
// The canvas lays out only what changed since its last pass: a rectangle whose numbers change
// is laid out at once with everything below it, and one that is activated, added, moved under
// another parent, or whose widgets change, is marked and laid out (with everything below it)
// in the next pass; an object whose children change has its layout hooks run again.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace eng {

class RectTransform : public UiBehaviour {
  LK_COMPONENT(RectTransform)
 public:
  enum class Axis { Horizontal, Vertical };

  unsigned uiRoles() const override { return kUiRect; }
  void InspectFields(Inspector& inspector) const override;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  // The pivot relative to the anchors' reference point, in the parent's units.
  Vec2 anchoredPosition() const;

  void setAnchorMin(Vec2 anchor);
  void setAnchorMax(Vec2 anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 pivot);
  void setSizeDelta(Vec2 size);
  // Moves the transform at once, so positions read back right away.
  void setAnchoredPosition(Vec2 position);
  // Gives the rectangle this size along `axis` whatever its anchors stretch over.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // In the object's own units, relative to its pivot.
  Rect rect() const;
  float width() const { return rect().width; }
  float height() const { return rect().height; }
  // The rectangle on the screen, in pixels (its bounding box when turned).
  Rect ScreenRect() const;
  // The point of this rectangle's own space under a screen point; false when the rectangle is
  // collapsed (zero scale) and has no such point.
  bool ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const;
  // Lays this rectangle and everything below it out now.
  void ForceLayout();
  // Marks this rectangle, and so everything below it, to be laid out in the next pass.
  void MarkLayoutDirty();
  // Marks the layout hooks of this object (a layout group, a slider) to run in the next pass.
  void MarkHooksDirty();

  // --- for the layout pass and layout groups ---
  // The parent's rectangle, or an empty one at the origin when the parent has none.
  Rect ParentRect() const;
  Rect RectIn(const Rect& parentRect) const {
    const Vec2 size{(anchorMax_.x - anchorMin_.x) * parentRect.width + sizeDelta_.x,
                    (anchorMax_.y - anchorMin_.y) * parentRect.height + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  }
  // Adopts a position set on the transform since the last write, then writes the position.
  void ApplyIn(const Rect& parentRect);
  // Sets the numbers a layout group drives without laying anything out, marking the rectangle
  // when they change; they win over a position set on the transform.
  void SetDriven(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition, Vec2 sizeDelta);
  // The rectangle of a screen canvas: `size` canvas units, centred on the transform.
  void DriveAsCanvas(Vec2 size);
  // What the next pass has to do here: lay out this rectangle (and everything below it), run
  // its hooks, look below it. Taking them clears them.
  enum LayoutWork : unsigned char { kLayOutSelf = 1, kRunHooks = 2, kLookBelow = 4 };
  unsigned TakeLayoutWork() { return std::exchange(layoutWork_, 0); }

  // --- the structure the canvas passes walk, cached and checked against the hierarchy on
  // every use, so that a frame needs no type casts once nothing changes ---
  // The user-interface components of this object, in component order, and the roles they
  // play between them (UiRole bits).
  const std::vector<UiBehaviour*>& Parts() const;
  unsigned PartRoles() const;
  // The parent object's rectangle, or null when it has none.
  RectTransform* ParentRectTransform() const;
  // The rectangle of this object's child `index`, or null when it has none.
  RectTransform* ChildRect(std::size_t index) const;

 protected:
  void Awake() override {}
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnTransformChildrenChanged() override;

 private:
  Vec2 AnchorReference(const Rect& parentRect) const;
  bool MovedOnTransform() const;
  void AdoptDirectMove();
  void WritePosition(const Rect& parentRect);
  // Lays out after a change of the numbers, and lets the parent's layout group hear of it.
  void Relayout();
  void Mark(unsigned work);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  Vec2 written_{};                          // the local position last written to the transform
  unsigned char layoutWork_ = kLayOutSelf;  // a new rectangle is laid out in the next pass

  // A rectangle found on an object, good while the object is the same one with the same
  // components (see GameObject::componentStamp).
  struct Found {
    const GameObject* object = nullptr;
    std::uint64_t stamp = 0;
    RectTransform* rect = nullptr;
  };
  static RectTransform* Lookup(const GameObject& object, Found& found);
  void GatherParts() const;

  mutable std::uint64_t partsStamp_ = 0;  // the object's stamp when parts_ was gathered
  mutable std::vector<UiBehaviour*> parts_;
  mutable unsigned partRoles_ = 0;
  mutable Found parentRect_;
  mutable std::vector<Found> childRects_;
};

// The rectangle of child `index` of `object`, whose own rectangle is `rect` (or null).
RectTransform* RectOfChild(const GameObject& object, const RectTransform* rect, std::size_t index);

}  // namespace eng
