/*
 * Paints in two stages. Gathering flattens the active tree into items_, parents before children,
 * each item knowing its parent's index and the end of its subtree. Draw then walks that array
 * without recursion: a parent's placement is ready before its children need it, and jumping to
 * `end` skips a subtree. A mask's clip is pushed when the walk enters it and popped when the walk
 * reaches its end.
 */
#include "engine/ui/canvas_painter.hpp"

#include "engine/core/world.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_geometry.hpp"

namespace eng {

void CanvasPainter::Gather(const GameObject& root, const RectTransform* rootRect) {
  items_.clear();
  parts_.clear();
  GatherTree(root, rootRect, kNoParent);
  gatheredRoot_ = &root;
  gatheredTop_ = &root.root();
  gatheredVersion_ = gatheredTop_->treeVersion();
}

void CanvasPainter::GatherTree(const GameObject& object, const RectTransform* rect,
                               std::uint32_t parent) {
  if (!object.activeInHierarchy()) return;
  const auto index = static_cast<std::uint32_t>(items_.size());
  Item item{&object, rect, parent, 0, static_cast<std::uint32_t>(parts_.size()), 0, 0};
  if (rect) {
    for (const UiBehaviour* part : rect->Parts()) {
      const unsigned roles = part->uiRoles() & (kUiGraphic | kUiGroup | kUiMask);
      if (!roles) continue;
      parts_.push_back(Part{part, roles});
      item.roles |= roles;
      ++item.partCount;
    }
  }
  items_.push_back(item);
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GatherTree(object.child(i), RectOfChild(object, rect, i), index);
  }
  // Children with nothing to draw have already removed themselves, so bare branches vanish from
  // the leaves up. An object without parts stays if something below it does, because its matrix is
  // needed there.
  if (item.partCount == 0 && items_.size() == index + 1u) {
    items_.pop_back();  // nothing at or below it draws
    return;
  }
  // Set through the index, since `item` is a local copy. A root with two kept leaves gets the ends
  // 3, 2 and 3.
  items_[index].end = static_cast<std::uint32_t>(items_.size());
}

void CanvasPainter::Draw(const GameObject& root, const RectTransform& rootRect,
                         const Affine& parentMatrix, const Rect& parentRect, DrawList& list) {
  const GameObject& tree = root.root();
  // The top object is compared as well as the version: after a move to another tree, that tree's
  // count could happen to equal the stored one.
  if (gatheredRoot_ != &root || gatheredTop_ != &tree || gatheredVersion_ != tree.treeVersion()) {
    Gather(root, &rootRect);
  }
  // Sized once before the walk, because `here`, `above` and the clip pointers all point into this
  // array and must not be moved.
  placed_.resize(items_.size());
  clipEnds_.clear();
  const Placed top{parentMatrix, parentRect, 1.0f, nullptr, {}};

  const auto count = static_cast<std::uint32_t>(items_.size());
  for (std::uint32_t i = 0; i < count;) {
    // A loop, since nested masks can end at the same item.
    while (!clipEnds_.empty() && clipEnds_.back() <= i) {
      list.PopClip();
      clipEnds_.pop_back();
    }
    const Item& item = items_[i];
    const Placed& above = item.parent == kNoParent ? top : placed_[item.parent];
    Placed& here = placed_[i];
    here.alpha = above.alpha;
    here.clip = above.clip;
    bool masks = false;
    const Part* parts = parts_.data() + item.firstPart;
    if (item.roles & (kUiGroup | kUiMask)) {
      for (const Part* p = parts; p != parts + item.partCount; ++p) {
        if (!p->behaviour->isActiveAndEnabled()) continue;
        if (p->roles & kUiGroup) {
          here.alpha *= static_cast<const CanvasGroup*>(p->behaviour)->alpha();
        }
        if (p->roles & kUiMask) masks = true;
      }
    }
    if (here.alpha <= 0) {
      // Leaving the matrix and rectangle unset is fine here, as the items that would read them are
      // skipped too.
      i = item.end;  // nothing below shows
      continue;
    }
    here.matrix = above.matrix * item.object->transform().LocalMatrix();
    here.rect = item.rect ? item.rect->RectIn(above.rect) : Rect{};
    if (masks) {
      here.clipRect = BoundsThrough(here.matrix, here.rect);
      if (here.clip) here.clipRect = Intersection(here.clipRect, *here.clip);
      if (here.clipRect.width <= 0 || here.clipRect.height <= 0) {
        // Nothing has been pushed yet, so this skip leaves no clip to pop.
        i = item.end;
        continue;
      }
      list.PushClip(here.clipRect);
      clipEnds_.push_back(item.end);
      here.clip = &here.clipRect;
    }
    if (item.roles & kUiGraphic) {
      for (const Part* p = parts; p != parts + item.partCount; ++p) {
        if ((p->roles & kUiGraphic) && p->behaviour->isActiveAndEnabled()) {
          static_cast<const Graphic*>(p->behaviour)
              ->Paint(UiPaint{list, here.matrix, here.rect, here.alpha, here.clip});
        }
      }
    }
    ++i;
  }
  // Clips whose subtree runs to the last item are still open when the walk ends.
  for (std::size_t n = clipEnds_.size(); n > 0; --n) list.PopClip();
}

}  // namespace eng
