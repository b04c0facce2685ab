/*
 * Sets only the camera's height on waking, from the stored value or a bought pond's view, and
 * stores the current height again on destroy, pause and quit.
 */
#include "game/presentation/camera_place.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/store/settings_store.hpp"
#include "game/common/stored_keys.hpp"
#include "game/presentation/screen_scroll.hpp"

namespace game {

// Needs screenScroll and its camera set, which Awake checks before calling.
float CameraPlace::OpeningY() const {
  const eng::SettingsStore& store = world().store();
  float y = screenScroll->camera->transform().position().y;
  if (store.HasKey(keys::kPondCameraY)) {
    y = store.GetFloat(keys::kPondCameraY, y);
  } else {
    // Counts down to 1, so the unsigned id never wraps, and an empty list leaves the camera's
    // present height. With three views and only pond 2 open, id 3 fails and id 2 picks
    // pondViewY[1].
    for (std::size_t id = pondViewY.size(); id >= 1; --id) {
      if (id == 1 || store.GetInt(keys::PondOpen(static_cast<int>(id)), 0) == 1) {
        y = pondViewY[id - 1];
        break;
      }
    }
  }
  // Bounds may have changed since the place was kept.
  return ScreenScroll::ClampToBounds(y, screenScroll->minY, screenScroll->maxY);
}

void CameraPlace::Awake() {
  if (!screenScroll || !screenScroll->camera) return;
  eng::Transform& view = screenScroll->camera->transform();
  eng::Vec3 at = view.position();
  at.y = OpeningY();
  view.setPosition(at);
}

void CameraPlace::Keep() {
  if (!screenScroll || !screenScroll->camera) return;
  eng::SettingsStore& store = world().store();
  store.SetFloat(keys::kPondCameraY, screenScroll->camera->transform().position().y);
  store.Save();
}

void CameraPlace::OnDestroy() {
  Keep();
}

void CameraPlace::OnApplicationPause(bool paused) {
  if (paused) Keep();
}

void CameraPlace::OnApplicationQuit() {
  Keep();
}

}  // namespace game
