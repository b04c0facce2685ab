/*
 * Fits a root canvas to the screen, then runs layout, drawing and hit testing over its tree. Both
 * layout calls refit first, and Draw goes through LayoutChanges, so a resized screen is picked up
 * without any event. A canvas below another enabled one returns early from all of these and is
 * handled as an ordinary object in that canvas's tree. Raycast starts from the same parent matrix
 * and rectangle as Draw but does no layout itself, so a layout pass has to come first for it to
 * see current positions.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_registry.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_geometry.hpp"
#include "engine/ui/ui_layout.hpp"

namespace eng {

void Canvas::InspectFields(Inspector& inspector) const {
  inspector.Field("sortingOrder", sortingOrder_);
  inspector.Field("referenceResolution", referenceResolution);
}

// The smaller ratio wins so that the whole reference fits. A 1080 x 1920 reference on a 540 x 1200
// screen gives min(0.5, 0.625) = 0.5, and the canvas then measures 1080 x 2400 units.
float Canvas::ScaleFor(Vec2 reference, int screenWidth, int screenHeight) {
  // The fallback also keeps the result above zero, which size() and FitToScreen need because they
  // divide by it.
  if (screenWidth <= 0 || screenHeight <= 0 || reference.x <= 0 || reference.y <= 0) {
    return 1;  // nothing to fit into yet
  }
  return std::min(static_cast<float>(screenWidth) / reference.x,
                  static_cast<float>(screenHeight) / reference.y);
}

float Canvas::scaleFactor() const {
  const Screen& screen = world().Service<Screen>();
  return ScaleFor(referenceResolution, screen.width(), screen.height());
}

Vec2 Canvas::size() const {
  const Screen& screen = world().Service<Screen>();
  const float scale = ScaleFor(referenceResolution, screen.width(), screen.height());
  return {static_cast<float>(screen.width()) / scale, static_cast<float>(screen.height()) / scale};
}

// Walks the parents on every call, so reparenting or toggling a canvas above takes effect at once.
// A disabled canvas above does not count.
bool Canvas::isRootCanvas() const {
  for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
    if (const Canvas* above = o->GetComponent<Canvas>(); above && above->enabled()) return false;
  }
  return true;
}

void Canvas::Awake() {
  UiBehaviour::Awake();
  FitToScreen();
}

void Canvas::OnEnable() {
  World& w = world();
  w.Service<CanvasRegistry>().Add(*this);  // the registry brings the pointer routing
  w.Service<RenderPipeline>().Add(*this, *this);
  FitToScreen();
  rectTransform().MarkLayoutDirty();
}

void Canvas::OnDisable() {
  World& w = world();
  // Both services are looked up with a null test, so disabling also works when one of them is
  // absent.
  if (auto* registry = w.FindService<CanvasRegistry>()) registry->Remove(*this);
  if (auto* pipeline = w.FindService<RenderPipeline>()) pipeline->Remove(*this);
}

void Canvas::FitToScreen() {
  if (!isRootCanvas()) return;  // laid out by the canvas above as any rectangle
  const Screen& screen = world().Service<Screen>();
  const float scale = ScaleFor(referenceResolution, screen.width(), screen.height());
  const float width = static_cast<float>(screen.width());
  const float height = static_cast<float>(screen.height());
  Transform& t = transform();
  // Only x and y are driven; the depth the object was given stays.
  t.setPosition({width / 2, height / 2, t.position().z});
  const Transform* parent = t.parent();
  const Vec3 parentScale = parent ? parent->lossyScale() : Vec3{1, 1, 1};
  // The parent's scale is divided out so that the canvas ends up at `scale` on screen: 0.5 under a
  // parent scaled by 2 becomes a local 0.25. A zero parent axis cannot be divided by, so it takes
  // the plain scale.
  t.setLocalScale({parentScale.x != 0 ? scale / parentScale.x : scale,
                   parentScale.y != 0 ? scale / parentScale.y : scale, 1});
  rectTransform().DriveAsCanvas({width / scale, height / scale});
}

Affine Canvas::ParentMatrix() const {
  const Transform* parent = transform().parent();
  return parent ? parent->WorldMatrix() : Affine{};
}

void Canvas::LayoutNow() {
  if (!isRootCanvas()) return;
  FitToScreen();
  RectTransform& rect = rectTransform();
  LayoutTree(gameObject(), &rect, rect.ParentRect(), LayoutStateAbove(rect), false);
}

void Canvas::LayoutChanges() {
  if (!isRootCanvas()) return;
  FitToScreen();
  RectTransform& rect = rectTransform();
  // The qualifier is needed: the member of the same name hides the free function.
  eng::LayoutChanges(gameObject(), &rect, rect.ParentRect(), LayoutStateAbove(rect));
}

void Canvas::Draw(DrawContext& context) {
  if (!isRootCanvas()) return;  // drawn with the canvas above
  LayoutChanges();
  const RectTransform& rect = rectTransform();
  painter_.Draw(gameObject(), rect, ParentMatrix(), rect.ParentRect(), context.list);
}

bool Canvas::Raycast(Vec2 screenPoint, std::vector<UiHit>& hits, bool topmostOnly) const {
  if (!isRootCanvas()) return false;  // hit with the canvas above
  // The caller's list may already hold hits, so growth is what counts. HitTree's own result will
  // not do, as it stays false when all hits are collected.
  const std::size_t before = hits.size();
  const RectTransform& rect = rectTransform();
  HitTree(gameObject(), &rect, ParentMatrix(), rect.ParentRect(), screenPoint, hits, topmostOnly);
  return hits.size() > before;
}

// Returns true only to stop the search, which happens once a hit is found with `topmostOnly`;
// otherwise it is false even after adding hits. The order is the painter's reversed: last child
// first, then the object's own parts from last to first.
bool Canvas::HitTree(const GameObject& object, const RectTransform* rectTransform,
                     const Affine& parentMatrix, const Rect& parentRect, Vec2 point,
                     std::vector<UiHit>& hits, bool topmostOnly) const {
  if (!object.activeInHierarchy()) return false;
  static const std::vector<UiBehaviour*> kNoParts;
  const std::vector<UiBehaviour*>& parts = rectTransform ? rectTransform->Parts() : kNoParts;
  const Affine matrix = parentMatrix * object.transform().LocalMatrix();
  const Rect rect = rectTransform ? rectTransform->RectIn(parentRect) : Rect{};
  // Groups and masks are checked before the children because either can rule out the whole
  // subtree. Disabled ones have no effect.
  for (const UiBehaviour* part : parts) {
    if (!part->isActiveAndEnabled()) continue;
    if ((part->uiRoles() & kUiGroup) && !static_cast<const CanvasGroup*>(part)->blocksRaycasts) {
      return false;  // the whole subtree lets hits through
    }
    if ((part->uiRoles() & kUiMask) && !ContainsThrough(matrix, rect, point)) return false;
  }
  // Topmost first: what is drawn last is hit first.
  for (std::size_t i = object.childCount(); i-- > 0;) {
    if (HitTree(object.child(i), RectOfChild(object, rectTransform, i), matrix, rect, point, hits,
                topmostOnly)) {
      return true;
    }
  }
  for (std::size_t i = parts.size(); i-- > 0;) {
    UiBehaviour* part = parts[i];
    if (!(part->uiRoles() & kUiGraphic) || !part->isActiveAndEnabled()) continue;
    auto* graphic = static_cast<Graphic*>(part);
    if (!graphic->raycastTarget || !ContainsThrough(matrix, rect, point)) continue;
    // The tree is walked as const, but a hit hands out an object the receiver may change.
    hits.push_back(UiHit{&const_cast<GameObject&>(object), graphic, this});
    if (topmostOnly) return true;
  }
  return false;
}

}  // namespace eng
