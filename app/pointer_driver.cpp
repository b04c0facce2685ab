#include "app/pointer_driver.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "app/script_runner.hpp"
#include "engine/core/world.hpp"
#include "engine/data/float_chars.hpp"
#include "engine/input/collider_2d.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

namespace app {
namespace {

[[noreturn]] void Refuse(const std::string& message) {
  throw ScriptFailure(2, message);
}

std::string Quoted(const eng::GameObject& o) {
  return "'" + o.Path() + "'";
}

std::string PointText(eng::Vec2 p) {
  return "(" + std::to_string(static_cast<int>(std::lround(p.x))) + ", " +
         std::to_string(static_cast<int>(std::lround(p.y))) + ")";
}

// The hit counts for the target when it is the target itself, inside it, or holds it.
bool Related(const eng::GameObject& hit, const eng::GameObject& target) {
  return &hit == &target || hit.IsChildOf(target) || target.IsChildOf(hit);
}

void LayOutCanvases(eng::World& world) {
  for (eng::Canvas* canvas : world.FindObjectsOfType<eng::Canvas>()) canvas->LayoutNow();
}

void CheckOnScreen(const eng::World& world, const eng::GameObject& target, eng::Vec2 point) {
  const auto* screen = world.FindService<eng::Screen>();
  const float w = screen ? static_cast<float>(screen->width()) : 540.0f;
  const float h = screen ? static_cast<float>(screen->height()) : 960.0f;
  if (point.x < 0 || point.y < 0 || point.x >= w || point.y >= h) {
    Refuse(Quoted(target) + " is off the screen at " + PointText(point) + " (show it first)");
  }
}

// A float field of a component, by name, through its declared fields.
class FloatField final : public eng::Inspector {
 public:
  explicit FloatField(std::string_view name) : name_(name) {}
  std::optional<float> value;

 protected:
  bool Wants(std::string_view name) const override { return name == name_; }
  void Visit(std::string_view, std::string text, eng::GameObject*) override {
    float v = 0;
    const auto r = eng::FloatFromChars(text.data(), text.data() + text.size(), v);
    if (r.ec == std::errc()) value = v;
  }

 private:
  std::string_view name_;
};

std::optional<float> ReadFloat(const eng::Component& c, std::string_view name) {
  FloatField f(name);
  c.InspectFields(f);
  return f.value;
}

}  // namespace

eng::Vec2 PointerDriver::TouchPoint(eng::World& world, eng::GameObject& target) const {
  if (!target.activeInHierarchy()) Refuse(Quoted(target) + " is not shown (inactive)");
  eng::EventSystem& events = world.Service<eng::EventSystem>();
  if (auto* rect = target.GetComponent<eng::RectTransform>()) {
    LayOutCanvases(world);
    const eng::Vec2 point = rect->ScreenRect().center();
    CheckOnScreen(world, target, point);
    eng::GameObject* hit = events.UiHitAt(point);
    if (!hit) Refuse(Quoted(target) + " takes no touch at " + PointText(point));
    if (!Related(*hit, target)) Refuse(Quoted(target) + " is covered by " + Quoted(*hit));
    return point;
  }
  if (auto* collider = target.GetComponentInChildren<eng::Collider2D>()) {
    const eng::Camera* camera = eng::Camera::Main(world);
    if (!camera) Refuse("no camera shows " + Quoted(target));
    const eng::Vec2 centre = collider->WorldBounds().center();
    const eng::Vec2 point = camera->WorldToScreenPoint({centre.x, centre.y, 0}).xy();
    CheckOnScreen(world, target, point);
    LayOutCanvases(world);
    if (eng::GameObject* ui = events.UiHitAt(point))
      Refuse(Quoted(target) + " is covered by " + Quoted(*ui));
    eng::GameObject* hit = events.WorldHitAt(point);
    if (!hit) Refuse(Quoted(target) + " takes no touch at " + PointText(point));
    if (!Related(*hit, target)) Refuse(Quoted(target) + " is covered by " + Quoted(*hit));
    return point;
  }
  Refuse(Quoted(target) + " is neither a user-interface element nor has a collider");
}

void PointerDriver::Down(eng::World& world, eng::Vec2 point, const StepFrames& step) {
  if (down_) Up(world, step);
  eng::Input& input = world.Service<eng::Input>();
  input.SetTouchCount(1);
  input.QueuePointerDown(point);
  position_ = point;
  down_ = true;
  step(1);
}

void PointerDriver::Up(eng::World& world, const StepFrames& step) {
  if (!down_) throw ScriptFailure(2, "up: no finger is down");
  eng::Input& input = world.Service<eng::Input>();
  input.QueuePointerUp(position_);
  down_ = false;
  step(1);
  input.SetTouchCount(0);
}

void PointerDriver::MoveTo(eng::World& world, eng::Vec2 point, int frames, const StepFrames& step) {
  eng::Input& input = world.Service<eng::Input>();
  const eng::Vec2 from = position_;
  for (int i = 1; i <= frames; ++i) {
    position_ = eng::Lerp(from, point, static_cast<float>(i) / static_cast<float>(frames));
    input.QueuePointerMove(position_);
    step(1);
  }
}

bool PointerDriver::ShowOnScreen(eng::World& world, eng::GameObject& target) const {
  eng::Camera* camera = eng::Camera::Main(world);
  if (!camera) Refuse("no camera to move");
  if (target.GetComponent<eng::RectTransform>()) return false;  // the interface does not scroll
  eng::Vec3 goal = target.transform().position();
  if (auto* collider = target.GetComponentInChildren<eng::Collider2D>()) {
    goal = {collider->WorldBounds().center().x, collider->WorldBounds().center().y, 0};
  }
  eng::Vec3 eye = camera->transform().position();
  eye.x = goal.x;
  eye.y = goal.y;
  // Keep to the bounds a player's drag keeps to, when the scene's scroller declares them.
  for (eng::Component* c : world.FindObjectsOfType<eng::Component>(true)) {
    if (c->TypeName() != "ScreenScroll") continue;
    const auto minX = ReadFloat(*c, "minX"), maxX = ReadFloat(*c, "maxX");
    const auto minY = ReadFloat(*c, "minY"), maxY = ReadFloat(*c, "maxY");
    if (minX && maxX) eye.x = std::clamp(eye.x, *minX, std::max(*minX, *maxX));
    if (minY && maxY) eye.y = std::clamp(eye.y, *minY, std::max(*minY, *maxY));
    break;
  }
  const bool moved = eye != camera->transform().position();
  camera->transform().setPosition(eye);
  return moved;
}

}  // namespace app
