/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle around the pivot and a
 * local position on the transform. Setters of anchors, pivot or size first adopt a position set
 * directly on the transform, then lay out the subtree at once; activation and reparenting just
 * leave marks for the next pass, with kLookBelow bits leading down to them. The direct move is
 * noticed by comparing the transform with `written_`, so code here that places or drives the
 * rectangle must keep `written_` in step. Component lookups are cached against the component stamp
 * of the object they were made on.
 */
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

void RectTransform::GatherParts() const {
  const GameObject& object = gameObject();
  partsStamp_ = object.componentStamp();
  parts_.clear();
  partRoles_ = 0;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    // The cast is paid here once per change of components; later walks read the cached pointers
    // and role bits.
    if (auto* part = dynamic_cast<UiBehaviour*>(&object.component(i))) {
      parts_.push_back(part);
      partRoles_ |= part->uiRoles();
    }
  }
}

const std::vector<UiBehaviour*>& RectTransform::Parts() const {
  if (partsStamp_ != gameObject().componentStamp()) GatherParts();
  return parts_;
}

unsigned RectTransform::PartRoles() const {
  if (partsStamp_ != gameObject().componentStamp()) GatherParts();
  return partRoles_;
}

// A null result is cached as well, so an object without a rectangle is not searched again until
// its components change.
RectTransform* RectTransform::Lookup(const GameObject& object, Found& found) {
  if (found.object != &object || found.stamp != object.componentStamp()) {
    found = Found{&object, object.componentStamp(), object.GetComponent<RectTransform>()};
  }
  return found.rect;
}

RectTransform* RectTransform::ParentRectTransform() const {
  const GameObject* parent = gameObject().parent();
  return parent ? Lookup(*parent, parentRect_) : nullptr;
}

RectTransform* RectTransform::ChildRect(std::size_t index) const {
  const GameObject& object = gameObject();
  // The cache grows but does not shrink. After children are reordered a slot holds another
  // object's entry, which Lookup notices by the object's address and replaces. `index` must be
  // below the child count.
  if (childRects_.size() < object.childCount()) childRects_.resize(object.childCount());
  return Lookup(object.child(index), childRects_[index]);
}

namespace {
bool ArrangesChildren(const RectTransform& rect) {
  return (rect.PartRoles() & kUiArranges) != 0;
}
}  // namespace

void RectTransform::Mark(unsigned work) {
  layoutWork_ |= static_cast<unsigned char>(work);
  // Every rectangle above learns that it has work below; one that knew already has told the
  // ones above it.
  const GameObject* object = &gameObject();
  const RectTransform* below = this;
  // An ancestor without a rectangle does not end the climb. It leaves `below` null, so the next
  // step asks the parent object directly instead of going through a cached lookup.
  while (const GameObject* parent = object->parent()) {
    RectTransform* above =
        below ? below->ParentRectTransform() : parent->GetComponent<RectTransform>();
    object = parent;
    below = above;
    if (!above) continue;
    // Stopping here keeps repeated marks cheap, but it relies on kLookBelow being set on the
    // rectangles further up whenever it is set on this one. Code that sets the bit must therefore
    // carry on upwards as this loop does.
    if (above->layoutWork_ & kLookBelow) return;
    above->layoutWork_ |= kLookBelow;
  }
}

void RectTransform::MarkLayoutDirty() {
  Mark(kLayOutSelf);
}

void RectTransform::MarkHooksDirty() {
  Mark(kRunHooks);
}

void RectTransform::OnEnable() {
  // Laid out while inactive or not at all: laid out again now, and a row it is in re-arranged.
  MarkLayoutDirty();
  if (RectTransform* parent = ParentRectTransform(); parent && ArrangesChildren(*parent)) {
    parent->MarkHooksDirty();
  }
}

// A disabled rectangle needs no layout of its own, since OnEnable marks it again; just a parent
// that arranges its children has to close the gap.
void RectTransform::OnDisable() {
  if (RectTransform* parent = ParentRectTransform(); parent && ArrangesChildren(*parent)) {
    parent->MarkHooksDirty();
  }
}

void RectTransform::OnTransformParentChanged() {
  MarkLayoutDirty();
}

void RectTransform::OnTransformChildrenChanged() {
  if (ArrangesChildren(*this)) MarkHooksDirty();
}

// The subtree is laid out immediately, while the parent's arranging hooks wait for the next pass,
// so several changes in a row cost the parent one mark.
void RectTransform::Relayout() {
  ForceLayout();
  if (RectTransform* parent = ParentRectTransform(); parent && ArrangesChildren(*parent)) {
    parent->MarkHooksDirty();
  }
}

RectTransform* RectOfChild(const GameObject& object, const RectTransform* rect, std::size_t index) {
  return rect ? rect->ChildRect(index) : object.child(index).GetComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
  const RectTransform* parent = ParentRectTransform();
  return parent ? parent->rect() : Rect{};
}

// Goes up through the parents' rectangles on each call, as ParentRect asks the parent for its own
// rect(). Positions play no part, so the result is right even before the transforms have been
// written.
Rect RectTransform::rect() const {
  return RectIn(ParentRect());
}

// Finds the point between the anchors that the pivot is measured from, in the parent's units. With
// a parent rectangle at x -200, 400 wide, and anchors 0.25 and 0.75, low is -100 and high is 100;
// a pivot of 0.5 gives 0 and a pivot of 0 gives -100.
Vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
  const Vec2 low{parentRect.x + anchorMin_.x * parentRect.width,
                 parentRect.y + anchorMin_.y * parentRect.height};
  const Vec2 high{parentRect.x + anchorMax_.x * parentRect.width,
                  parentRect.y + anchorMax_.y * parentRect.height};
  return {Lerp(low.x, high.x, pivot_.x), Lerp(low.y, high.y, pivot_.y)};
}

// Exact comparison works because WritePosition stores in `written_` the same floats it hands to
// the transform. Depth is left out, so changing z does not count as a move.
bool RectTransform::MovedOnTransform() const {
  const Vec3 local = transform().localPosition();
  return local.x != written_.x || local.y != written_.y;
}

Vec2 RectTransform::anchoredPosition() const {
  if (!MovedOnTransform()) return anchoredPosition_;
  // A direct move is converted on reading but not stored; AdoptDirectMove and ApplyIn do the
  // storing.
  return transform().localPosition().xy() - AnchorReference(ParentRect());
}

void RectTransform::AdoptDirectMove() {
  if (!MovedOnTransform()) return;
  // This must come before `written_` is updated: once the two agree, anchoredPosition() returns
  // the old stored number and the move would be lost.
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
    // Uses the rectangle handed in by the layout pass instead of anchoredPosition(), which would
    // work out the parents' rectangles again.
    anchoredPosition_ = transform().localPosition().xy() - AnchorReference(parentRect);
  }
  WritePosition(parentRect);
}

// Replaces a direct move instead of adopting it. The size stays the same, so nothing below has to
// be laid out.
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
  if (min == anchorMin_ && max == anchorMax_) return;
  // Has to run while the old anchors are in place, because the offset is measured from their
  // reference point. The offset is then kept and the object follows the new anchors.
  AdoptDirectMove();
  anchorMin_ = min;
  anchorMax_ = max;
  Relayout();
}

void RectTransform::setPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  AdoptDirectMove();
  pivot_ = pivot;
  Relayout();
}

void RectTransform::setSizeDelta(Vec2 size) {
  if (size == sizeDelta_) return;
  AdoptDirectMove();
  sizeDelta_ = size;
  Relayout();
}

// Solves RectIn's size formula for the size delta. With a parent 400 wide and anchors 0 to 0.5,
// the anchors already give 200, so a size of 150 needs a delta of -50. The other axis keeps its
// delta.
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
  // A direct move counts as a difference even when the numbers match, so a layout group takes back
  // a child that was moved through its transform.
  const bool same = anchorMin == anchorMin_ && anchorMax == anchorMax_ &&
                    anchoredPosition == anchoredPosition_ && sizeDelta == sizeDelta_ &&
                    !MovedOnTransform();
  if (same) return;
  Mark(kLayOutSelf);
  anchorMin_ = anchorMin;
  anchorMax_ = anchorMax;
  anchoredPosition_ = anchoredPosition;
  sizeDelta_ = sizeDelta;
  written_ = transform().localPosition().xy();  // so that a direct move does not win
}

void RectTransform::DriveAsCanvas(Vec2 size) {
  const Vec2 none{0, 0};
  const Vec2 centre{0.5f, 0.5f};
  if (size != sizeDelta_ || anchorMin_ != none || anchorMax_ != none || pivot_ != centre) {
    Mark(kLayOutSelf);
  }
  anchorMin_ = anchorMax_ = none;
  pivot_ = centre;
  sizeDelta_ = size;
  written_ = transform().localPosition().xy();
  // Derived from where the transform already is, so a later ApplyIn writes the same place back.
  // The anchors and pivot must be set first, as the reference point depends on them.
  anchoredPosition_ = written_ - AnchorReference(ParentRect());
}

Rect RectTransform::ScreenRect() const {
  return BoundsThrough(transform().WorldMatrix(), rect());
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const {
  const Affine world = transform().WorldMatrix();
  // A zero determinant means the matrix flattens the plane and has no inverse; `local` is then
  // left untouched.
  if (world.a * world.d - world.b * world.c == 0) return false;
  local = world.Inverse().Apply(screenPoint).xy();
  return true;
}

void RectTransform::ForceLayout() {
  LayoutTree(gameObject(), this, ParentRect(), LayoutStateAbove(*this), true);
}

}  // namespace eng
