/*
 * Maps world units to screen pixels and back around the object's position, with one scale,
 * PixelsPerUnit, behind both directions and the visible extents. Enabled cameras list themselves
 * in a per-world service, which Main searches instead of the scene.
 */
#include "engine/render/camera.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/screen.hpp"

namespace eng {
namespace {
// The enabled cameras, so finding the main one does not walk the scene.
struct Cameras {
  std::vector<Ref<Camera>> enabled;
};
}  // namespace

void Camera::OnEnable() {
  world().Service<Cameras>().enabled.emplace_back(this);
}

void Camera::OnDisable() {
  auto& list = world().Service<Cameras>().enabled;
  // Entries whose camera is already gone are swept out along with this one.
  std::erase_if(list, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

const Screen& Camera::screen() const {
  if (!screen_) screen_ = &world().Service<Screen>();
  return *screen_;
}

float Camera::PixelsPerUnit() const {
  // A zero or negative size would divide by zero or flip the picture.
  const float size = orthographicSize > 0 ? orthographicSize : 1e-3f;
  const float byHeight = static_cast<float>(screen().height()) / (2 * size);
  if (narrowestAspect <= 0) return byHeight;
  // The smaller scale wins, so neither extent is cut. At 1080 x 2400 with size 5 and 9:16, height
  // gives 240 and width 1080 / 5.625 = 192; 192 is used, and VisibleHalfHeight becomes 6.25.
  return std::min(byHeight, static_cast<float>(screen().width()) / (2 * size * narrowestAspect));
}

float Camera::VisibleHalfHeight() const {
  return static_cast<float>(screen().height()) / (2 * PixelsPerUnit());
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
  const Screen& s = screen();
  const Vec3 eye = transform().position();
  const float ppu = PixelsPerUnit();
  // The camera looks down +z from its own depth, as a 2D camera placed in front of the scene.
  return {(p.x - eye.x) * ppu + s.width() / 2.0f, (p.y - eye.y) * ppu + s.height() / 2.0f,
          p.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 p) const {
  const Screen& s = screen();
  const Vec3 eye = transform().position();
  const float ppu = PixelsPerUnit();
  return {(p.x - s.width() / 2.0f) / ppu + eye.x, (p.y - s.height() / 2.0f) / ppu + eye.y, 0};
}

Rect Camera::VisibleWorldRect() const {
  const Vec3 lo = ScreenToWorldPoint({0, 0, 0});
  const Vec3 hi = ScreenToWorldPoint({float(screen().width()), float(screen().height()), 0});
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Camera* Camera::Main(const World& world) {
  const Cameras* cameras = world.FindService<Cameras>();
  if (!cameras) return nullptr;
  Camera* any = nullptr;
  for (const Ref<Camera>& ref : cameras->enabled) {
    Camera* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    // Only the first usable camera is remembered, while the search goes on for a tagged one.
    if (!any) any = c;
  }
  return any;
}

}  // namespace eng
