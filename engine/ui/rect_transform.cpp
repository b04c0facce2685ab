#include "engine/ui/rect_transform.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/ui_geometry.hpp"
#include "engine/ui/ui_layout.hpp"

namespace eng {

void RectTransform::InspectFields(Inspector& inspector) const {
  inspector.Field("anchorMin", anchorMin_);
  inspector.Field("anchorMax", anchorMax_);
  inspector.Field("pivot", pivot_);
  inspector.Field("anchoredPosition", anchoredPosition());
  inspector.Field("sizeDelta", sizeDelta_);
}

const std::vector<UiBehaviour*>& RectTransform::Parts() const {
  const GameObject& object = gameObject();
  const std::size_t count = object.componentCount();
  bool same = seenComponents_.size() == count;
  for (std::size_t i = 0; same && i < count; ++i) {
    same = seenComponents_[i].get() == object.component(i).anchor().get();
  }
  if (!same) {
    seenComponents_.clear();
    parts_.clear();
    for (std::size_t i = 0; i < count; ++i) {
      Component& c = object.component(i);
      seenComponents_.push_back(c.anchor());
      if (auto* part = dynamic_cast<UiBehaviour*>(&c)) parts_.push_back(part);
    }
  }
  return parts_;
}

RectTransform* RectTransform::ParentRectTransform() const {
  const GameObject* parent = gameObject().parent();
  if (!parent) return nullptr;
  // A component never changes owner: alive and on the parent means still the parent's.
  if (RectTransform* cached = parentRect_.get(); cached && &cached->gameObject() == parent) {
    return cached;
  }
  RectTransform* found = parent->GetComponent<RectTransform>();
  parentRect_ = found;
  return found;
}

RectTransform* RectTransform::ChildRect(std::size_t index) const {
  const GameObject& child = gameObject().child(index);
  if (childRects_.size() < gameObject().childCount()) childRects_.resize(gameObject().childCount());
  if (RectTransform* cached = childRects_[index].get(); cached && &cached->gameObject() == &child) {
    return cached;
  }
  RectTransform* found = child.GetComponent<RectTransform>();
  childRects_[index] = found;
  return found;
}

RectTransform* RectOfChild(const GameObject& object, const RectTransform* rect, std::size_t index) {
  return rect ? rect->ChildRect(index) : object.child(index).GetComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = ParentRectTransform();
  return parent ? parent->rect() : Rect{};
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
  const Vec2 size{(anchorMax_.x - anchorMin_.x) * parentRect.width + sizeDelta_.x,
                  (anchorMax_.y - anchorMin_.y) * parentRect.height + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
  return RectIn(ParentRect());
}

Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
  const Vec2 low{parentRect.x + anchorMin_.x * parentRect.width,
                 parentRect.y + anchorMin_.y * parentRect.height};
  const Vec2 high{parentRect.x + anchorMax_.x * parentRect.width,
                  parentRect.y + anchorMax_.y * parentRect.height};
  return {Lerp(low.x, high.x, pivot_.x), Lerp(low.y, high.y, pivot_.y)};
}

bool RectTransform::MovedOnTransform() const {
  const Vec3 local = transform().localPosition();
  return local.x != written_.x || local.y != written_.y;
}

Vec2 RectTransform::anchoredPosition() const {
  if (!MovedOnTransform()) return anchoredPosition_;
  return transform().localPosition().xy() - AnchorReference(ParentRect());
}

void RectTransform::AdoptDirectMove() {
  if (!MovedOnTransform()) return;
  anchoredPosition_ = anchoredPosition();
  written_ = transform().localPosition().xy();
}

void RectTransform::WritePosition(const Rect& parentRect) {
  const Vec2 position = AnchorReference(parentRect) + anchoredPosition_;
  const Vec3 local = transform().localPosition();
  transform().setLocalPosition({position.x, position.y, local.z});
  written_ = position;
}

void RectTransform::ApplyIn(const Rect& parentRect) {
  if (MovedOnTransform()) {
    anchoredPosition_ = transform().localPosition().xy() - AnchorReference(parentRect);
  }
  WritePosition(parentRect);
}

void RectTransform::setAnchoredPosition(Vec2 position) {
  anchoredPosition_ = position;
  WritePosition(ParentRect());
}

void RectTransform::setAnchorMin(Vec2 anchor) {
  SetAnchors(anchor, anchorMax_);
}

void RectTransform::setAnchorMax(Vec2 anchor) {
  SetAnchors(anchorMin_, anchor);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  AdoptDirectMove();
  anchorMin_ = min;
  anchorMax_ = max;
  ForceLayout();
}

void RectTransform::setPivot(Vec2 pivot) {
  AdoptDirectMove();
  pivot_ = pivot;
  ForceLayout();
}

void RectTransform::setSizeDelta(Vec2 size) {
  AdoptDirectMove();
  sizeDelta_ = size;
  ForceLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Rect parent = ParentRect();
  Vec2 delta = sizeDelta_;
  if (axis == Axis::Horizontal) {
    delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  }
  setSizeDelta(delta);
}

void RectTransform::SetDriven(Vec2 anchorMin, Vec2 anchorMax, Vec2 anchoredPosition,
                              Vec2 sizeDelta) {
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
  written_ = transform().localPosition().xy();  // so that a direct move does not win
}

void RectTransform::DriveAsCanvas(Vec2 size) {
  anchorMin_ = anchorMax_ = {0, 0};
  pivot_ = {0.5f, 0.5f};
  sizeDelta_ = size;
  written_ = transform().localPosition().xy();
  anchoredPosition_ = written_ - AnchorReference(ParentRect());
}

Rect RectTransform::ScreenRect() const {
  return BoundsThrough(transform().WorldMatrix(), rect());
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const {
  const Affine world = transform().WorldMatrix();
  if (world.a * world.d - world.b * world.c == 0) return false;
  local = world.Inverse().Apply(screenPoint).xy();
  return true;
}

void RectTransform::ForceLayout() {
  LayoutTree(gameObject(), this, ParentRect(), LayoutStateAbove(*this), true);
}

}  // namespace eng
