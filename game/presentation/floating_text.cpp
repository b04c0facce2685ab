#include "game/presentation/floating_text.hpp"

#include <cmath>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"

namespace game {
namespace {
constexpr float kPopSeconds = 0.2f;
constexpr float kHoldSeconds = 0.1f;
constexpr float kRiseSeconds = 1.0f;
constexpr float kRiseHeight = 250;  // canvas units of the 1080 x 1920 reference
constexpr float kBurstGap = 0.2f;
// A bold glyph's advance and a line's height, as shares of the font size: enough to tell where
// a short text's ink lies without measuring it.
constexpr float kGlyphShare = 0.7f;
constexpr float kLineShare = 1.25f;
constexpr float kPopScale = 2;  // how large a text grows in its pop

// Half the size, in screen pixels, that a text takes at the height of its pop.
eng::Vec2 HalfInk(const eng::Text& label, float unit) {
  const float font = label.fontSize * unit * kPopScale;
  return {0.5f * font * kGlyphShare * static_cast<float>(label.text().size()),
          0.5f * font * kLineShare};
}
}  // namespace

eng::Vec2 FloatingText::ClearOfOthers(eng::Vec2 start, const eng::Text& label) const {
  const float unit = canvas ? canvas->transform().lossyScale().y : 1.0f;
  const eng::Vec2 half = HalfInk(label, unit);
  // Each pass lifts the start over one text it would touch; the texts are few.
  for (std::size_t pass = 0; pass <= live_.size(); ++pass) {
    bool moved = false;
    for (const eng::Ref<eng::Text>& other : live_) {
      if (!other || other.get() == &label) continue;
      const eng::Vec3 at = other->transform().position();
      const eng::Vec2 otherHalf = HalfInk(*other, unit);
      if (std::abs(at.x - start.x) < half.x + otherHalf.x &&
          std::abs(at.y - start.y) < half.y + otherHalf.y) {
        start.y = at.y + half.y + otherHalf.y;
        moved = true;
      }
    }
    if (!moved) break;
  }
  return start;
}

void FloatingText::Start() {
  MetagameEventManager::OnIdPondRenovation().AddListener(this, &FloatingText::StartMoveText);
}

void FloatingText::StartMoveText(int id, int /*level*/, eng::BigAmount rateX) {
  // The listener hears the event for other ids too and reacts only to its own.
  if (id != idText) return;
  // The pond copies its level in only in its next frame, so this is still the
  // level before the step: the first step reads "Automate", every later one the
  // new factor.
  const std::string message =
      areaLevel == 0 ? std::string("Automate") : "X" + NumberFormatter::FormatBigNumber(rateX);
  StartRoutine(Burst(message, transform().position(), count));
}

void FloatingText::ShowText(std::string message, eng::Vec3 worldPosition) {
  StartRoutine(Burst(std::move(message), worldPosition, count));
}

// The message and position are taken by value because the routine outlives the call that started
// it; references could dangle after the first wait.
eng::Routine FloatingText::Burst(std::string message, eng::Vec3 worldPosition, int texts) {
  for (int i = 0; i < texts; ++i) {
    StartRoutine(OneText(message, worldPosition));
    co_await eng::Wait(kBurstGap);
  }
}

eng::Routine FloatingText::OneText(std::string message, eng::Vec3 worldPosition) {
  eng::World& w = world();
  if (textTemplate.empty() || !w.HasTemplate(textTemplate) || !canvas) {
    w.log().Error("FloatingText: the text template or the canvas is missing.");
    co_return;
  }
  eng::GameObject& object = w.Instantiate(textTemplate, canvas.get());
  eng::Ref<eng::GameObject> alive(object);
  eng::Ref<eng::Text> label(object.GetComponentInChildren<eng::Text>(true));
  if (!label) {
    w.log().Error("FloatingText: the text template has no text label.");
    w.Destroy(object);
    co_return;
  }
  label->setColor(startColor);
  label->setText(message);
  label->fontSize = static_cast<float>(w.random().Range(20, 51));
  if (const eng::Camera* camera = eng::Camera::Main(w)) {
    const eng::Vec3 screen = camera->WorldToScreenPoint(worldPosition);
    const eng::Vec2 start = ClearOfOthers({screen.x, screen.y}, *label);
    object.transform().setPosition({start.x, start.y, 0});
  }
  std::erase_if(live_, [](const eng::Ref<eng::Text>& text) { return !text; });
  live_.push_back(label);

  eng::Transform& t = object.transform();
  const eng::Vec3 initialScale = t.localScale();
  const eng::Vec3 doubled = initialScale * 2.f;
  for (float elapsed = 0; elapsed < kPopSeconds;) {
    co_await eng::NextFrame();
    if (!alive) co_return;
    elapsed += w.deltaTime();
    t.setLocalScale(eng::Lerp(initialScale, doubled, eng::Clamp01(elapsed / kPopSeconds)));
  }
  t.setLocalScale(doubled);
  co_await eng::Wait(kHoldSeconds);
  if (!alive) co_return;
  for (float elapsed = 0; elapsed < kPopSeconds;) {
    co_await eng::NextFrame();
    if (!alive) co_return;
    elapsed += w.deltaTime();
    t.setLocalScale(eng::Lerp(doubled, initialScale, eng::Clamp01(elapsed / kPopSeconds)));
  }
  t.setLocalScale(initialScale);

  // Units of the canvas's reference size, so the rise is the same share of any screen.
  const float unit = canvas ? canvas->transform().lossyScale().y : 1.0f;
  const eng::Vec3 from = t.position();
  const eng::Vec3 to = from + eng::Vec3{0, kRiseHeight * unit, 0};
  const eng::Color faded = startColor.WithAlpha(0);
  for (float elapsed = 0; elapsed < kRiseSeconds;) {
    co_await eng::NextFrame();
    if (!alive || !label) co_return;
    elapsed += w.deltaTime();
    const float k = eng::Clamp01(elapsed / kRiseSeconds);
    t.setPosition(eng::Lerp(from, to, k));
    label->setColor(eng::Lerp(startColor, faded, k));
  }
  w.Destroy(object);
}

}  // namespace game
