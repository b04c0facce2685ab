#pragma once
// Draws a canvas tree into the frame's draw list. The active objects of the tree are gathered
// once, in drawing order, and gathered again only when the hierarchy of the tree it sits in
// changes (see GameObject::treeVersion); each frame then walks that flat list, placing every object
// from its parent's matrix and rectangle and letting its graphics paint. What a frame can change
// without touching the hierarchy (transforms, rectangles, colours, texts, fades, enabled
// flags) is read afresh every frame.

#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

namespace eng {

class DrawList;
class GameObject;
class RectTransform;
class UiBehaviour;

class CanvasPainter {
 public:
  // Draws the tree under `root` (whose rectangle is `rootRect`), seen through `parentMatrix`
  // in the parent's rectangle `parentRect`.
  void Draw(const GameObject& root, const RectTransform& rootRect, const Affine& parentMatrix,
            const Rect& parentRect, DrawList& list);

 private:
  static constexpr std::uint32_t kNoParent = ~std::uint32_t{0};

  struct Item {
    const GameObject* object;
    const RectTransform* rect;  // null for an object without one
    std::uint32_t parent;       // index of the parent's item, or kNoParent for the root
    std::uint32_t end;          // one past the last item of this object's subtree
    std::uint32_t firstPart;    // its parts that draw, fade or clip, in parts_
    std::uint32_t partCount;
    unsigned roles;  // of those parts together
  };
  struct Part {
    const UiBehaviour* behaviour;
    unsigned roles;
  };
  // Where the frame placed an item.
  struct Placed {
    Affine matrix;
    Rect rect;
    float alpha;
    const Rect* clip;  // the clip in force below it, or null
    Rect clipRect;     // its own clip, when it masks
  };

  void Gather(const GameObject& root, const RectTransform* rootRect);
  void GatherTree(const GameObject& object, const RectTransform* rect, std::uint32_t parent);

  std::vector<Item> items_;
  std::vector<Part> parts_;
  std::vector<Placed> placed_;
  std::vector<std::uint32_t> clipEnds_;  // the subtree ends of the clips pushed, innermost last
  const GameObject* gatheredRoot_ = nullptr;  // null until the first gathering
  const GameObject* gatheredTop_ = nullptr;   // the root of the tree, compared only
  std::uint64_t gatheredVersion_ = 0;
};

}  // namespace eng
