#include "app/pointer_driver.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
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

// Code 2 marks a request that cannot be carried out; the script runner keeps 1 for an expectation
// that is not met.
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

// Targets are looked up between frames, so the layout is brought up to date first; a rectangle
// changed since the last layout would otherwise give an old point.
void LayOutCanvases(eng::World& world) {
  for (eng::Canvas* canvas : world.FindObjectsOfType<eng::Canvas>()) canvas->LayoutNow();
}

std::string OffScreen(const eng::World& world, const eng::GameObject& target, eng::Vec2 point) {
  const auto* screen = world.FindService<eng::Screen>();
  const float w = screen ? static_cast<float>(screen->width()) : 540.0f;
  const float h = screen ? static_cast<float>(screen->height()) : 960.0f;
  if (point.x < 0 || point.y < 0 || point.x >= w || point.y >= h)
    return Quoted(target) + " is off the screen at " + PointText(point) + " (show it first)";
  return {};
}

// Interface drawn on a layer that follows the world (the restaurant's buttons over the room)
// scrolls with the camera; the rest of the interface stays where it is.
bool FollowsTheWorld(const eng::GameObject& object) {
  for (const eng::GameObject* o = &object; o; o = o->parent()) {
    for (std::size_t i = 0; i < o->componentCount(); ++i)
      if (o->component(i).TypeName() == "FollowObject") return true;
  }
  return false;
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
  // A view only: the characters must outlive this object, as the literals passed to ReadFloat do.
  std::string_view name_;
};

std::optional<float> ReadFloat(const eng::Component& c, std::string_view name) {
  FloatField f(name);
  c.InspectFields(f);
  return f.value;
}

}  // namespace

// Why a finger could not touch the target now, or nothing when it can (`point` is then set).
std::string PointerDriver::Blocker(eng::World& world, eng::GameObject& target,
                                   eng::Vec2& point) const {
  if (!target.activeInHierarchy()) return Quoted(target) + " is not shown (inactive)";
  eng::EventSystem& events = world.Service<eng::EventSystem>();
  if (auto* rect = target.GetComponent<eng::RectTransform>()) {
    LayOutCanvases(world);
    point = rect->ScreenRect().center();
    if (std::string off = OffScreen(world, target, point); !off.empty()) return off;
    eng::GameObject* hit = events.UiHitAt(point);
    if (!hit) return Quoted(target) + " takes no touch at " + PointText(point);
    if (!Related(*hit, target)) return Quoted(target) + " is covered by " + Quoted(*hit);
    return {};
  }
  if (auto* collider = target.GetComponentInChildren<eng::Collider2D>()) {
    const eng::Camera* camera = eng::Camera::Main(world);
    if (!camera) return "no camera shows " + Quoted(target);
    const eng::Vec2 centre = collider->WorldBounds().center();
    point = camera->WorldToScreenPoint({centre.x, centre.y, 0}).xy();
    if (std::string off = OffScreen(world, target, point); !off.empty()) return off;
    LayOutCanvases(world);
    if (eng::GameObject* ui = events.UiHitAt(point))
      return Quoted(target) + " is covered by " + Quoted(*ui);
    eng::GameObject* hit = events.WorldHitAt(point);
    if (!hit) return Quoted(target) + " takes no touch at " + PointText(point);
    if (!Related(*hit, target)) return Quoted(target) + " is covered by " + Quoted(*hit);
    return {};
  }
  return Quoted(target) + " is neither a user-interface element nor has a collider";
}

eng::Vec2 PointerDriver::TouchPoint(eng::World& world, eng::GameObject& target) const {
  eng::Vec2 point{};
  if (std::string why = Blocker(world, target, point); !why.empty()) Refuse(why);
  return point;
}

void PointerDriver::Down(eng::World& world, eng::Vec2 point, const StepFrames& step) {
  // A finger still down is lifted first, with a frame of its own, so the world sees two separate
  // presses.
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
  // The touch count drops only after the frame that was given the release.
  input.SetTouchCount(0);
}

void PointerDriver::MoveTo(eng::World& world, eng::Vec2 point, int frames, const StepFrames& step) {
  eng::Input& input = world.Service<eng::Input>();
  const eng::Vec2 from = position_;
  for (int i = 1; i <= frames; ++i) {
    // Measured from the fixed start, not from the last step: with 12 frames, step 3 is a quarter
    // of the way and step 12 is the point itself.
    position_ = eng::Lerp(from, point, static_cast<float>(i) / static_cast<float>(frames));
    input.QueuePointerMove(position_);
    step(1);
  }
}

bool PointerDriver::ShowOnScreen(eng::World& world, eng::GameObject& target,
                                 const StepFrames& step) const {
  eng::Camera* camera = eng::Camera::Main(world);
  if (!camera) Refuse("no camera to move");
  eng::Vec3 goal = target.transform().position();
  if (auto* rect = target.GetComponent<eng::RectTransform>()) {
    if (!FollowsTheWorld(target)) return false;
    LayOutCanvases(world);
    goal = camera->ScreenToWorldPoint(
        {rect->ScreenRect().center().x, rect->ScreenRect().center().y, 0});
  } else if (auto* collider = target.GetComponentInChildren<eng::Collider2D>()) {
    goal = {collider->WorldBounds().center().x, collider->WorldBounds().center().y, 0};
  }
  std::optional<float> minX, maxX, minY, maxY;
  // Keep to the bounds a player's drag keeps to, when the scene's scroller declares them.
  for (eng::Component* c : world.FindObjectsOfType<eng::Component>(true)) {
    if (c->TypeName() != "ScreenScroll") continue;
    minX = ReadFloat(*c, "minX"), maxX = ReadFloat(*c, "maxX");
    minY = ReadFloat(*c, "minY"), maxY = ReadFloat(*c, "maxY");
    break;
  }
  const eng::Vec3 start = camera->transform().position();
  const auto eyeFor = [&](float offsetY) {
    eng::Vec3 eye = start;
    eye.x = goal.x;
    eye.y = goal.y + offsetY;
    if (minX && maxX) eye.x = std::clamp(eye.x, *minX, std::max(*minX, *maxX));
    if (minY && maxY) eye.y = std::clamp(eye.y, *minY, std::max(*minY, *maxY));
    return eye;
  };
  // The target in the middle of the screen first; when a bar or a panel covers it there, the
  // camera tries heights above and below, a step at a time, until the finger would reach it.
  const float half = camera->orthographicSize;
  const float stepY = half / 8;
  bool moved = false;
  std::optional<eng::Vec3> tried;
  for (int i = 0; i <= 16; ++i) {
    const float offset = (i % 2 ? 1.0f : -1.0f) * static_cast<float>((i + 1) / 2) * stepY;
    const eng::Vec3 eye = eyeFor(offset);
    if (tried && eye == *tried) continue;
    tried = eye;
    if (eye != camera->transform().position()) {
      camera->transform().setPosition(eye);
      moved = true;
      // What follows the world is placed in the next frame.
      step(1);
    }
    eng::Vec2 point{};
    if (Blocker(world, target, point).empty()) return false;
  }
  // Nowhere clear: leave it in the middle, where the next touch says what covers it.
  const eng::Vec3 middle = eyeFor(0);
  if (middle != camera->transform().position()) {
    camera->transform().setPosition(middle);
    moved = true;
  }
  return moved;
}

}  // namespace app
