/*
 * The renovation event and ShowText both lead to Burst, which launches `count` independent OneText
 * routines, kBurstGap seconds apart. OneText creates an object from the template, takes it through
 * pop, hold, shrink and rise in about 1.5 seconds, and destroys it. It is suspended between
 * frames, so after each wait it checks that the object still exists before touching it.
 */
#include "game/presentation/floating_text.hpp"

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
}  // namespace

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
  // Checked before anything is created, so this exit has nothing to destroy, unlike the one for a
  // missing label.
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
  // The upper bound is exclusive, giving whole sizes from 20 to 50.
  label->fontSize = static_cast<float>(w.random().Range(20, 51));
  if (const eng::Camera* camera = eng::Camera::Main(w)) {
    const eng::Vec3 screen = camera->WorldToScreenPoint(worldPosition);
    object.transform().setPosition({screen.x, screen.y, 0});
  }

  eng::Transform& t = object.transform();
  const eng::Vec3 initialScale = t.localScale();
  const eng::Vec3 doubled = initialScale * 2.f;
  for (float elapsed = 0; elapsed < kPopSeconds;) {
    co_await eng::NextFrame();
    if (!alive) co_return;
    elapsed += w.deltaTime();
    // The clamp absorbs the last frame's overshoot: at 0.21 seconds the ratio is 1.05, yet the
    // scale stops at double.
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
  // With a canvas scale of 0.5 the rise is 250 x 0.5 = 125 in position units.
  const eng::Vec3 to = from + eng::Vec3{0, kRiseHeight * unit, 0};
  const eng::Color faded = startColor.WithAlpha(0);
  for (float elapsed = 0; elapsed < kRiseSeconds;) {
    co_await eng::NextFrame();
    // The label is checked as well, because this is the one phase that writes to it every frame.
    if (!alive || !label) co_return;
    elapsed += w.deltaTime();
    const float k = eng::Clamp01(elapsed / kRiseSeconds);
    t.setPosition(eng::Lerp(from, to, k));
    label->setColor(eng::Lerp(startColor, faded, k));
  }
  w.Destroy(object);
}

}  // namespace game
