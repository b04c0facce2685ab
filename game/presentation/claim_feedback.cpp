/*
 * Builds a short-lived text under the layer, then moves and fades it over the same flightSeconds,
 * after which a delayed call pulses the counter and destroys the text. Without a layer or counter
 * nothing is shown; the pulse alone is optional.
 */
#include "game/presentation/claim_feedback.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/scaling_text.hpp"

namespace game {
namespace {
constexpr eng::Vec2 kNumberSize{280, 96};
constexpr float kNumberText = 64;
constexpr eng::Color kInk = eng::Color::Hex(0x1B2631);
}  // namespace

void ClaimFeedback::Play(const eng::BigAmount& amount, const eng::RectTransform& from) {
  if (!layer || !crystalsCounter) return;
  eng::GameObject& number = layer->CreateChild("ClaimedCrystals");
  eng::RectTransform& rect = eng::EnsureRectTransform(number);
  rect.setSizeDelta(kNumberSize);
  eng::Text& text = number.AddComponent<eng::Text>();
  text.setText("+" + amount.ToString());
  text.fontSize = kNumberText;
  text.bold = true;
  text.setColor(eng::Color::White());
  text.outlineColor = kInk;
  text.outlineWidth = 5;
  text.raycastTarget = false;

  // Both centres are read once, so the flight does not follow a counter that moves meanwhile.
  const eng::Vec2 start = from.ScreenRect().center();
  const eng::Vec2 end = crystalsCounter->ScreenRect().center();
  number.transform().setPosition({start.x, start.y, 0});
  eng::Tweens::Move(number.transform(), {end.x, end.y, 0}, flightSeconds)
      .SetEase(eng::Ease::InQuad);
  // Fading lags behind the movement: at half time the number has covered 0.25 of the way but lost
  // only 0.125 of its opacity.
  eng::Tweens::Fade(text, 0.f, flightSeconds).SetEase(eng::Ease::InCubic);
  // Either object may be gone when the delayed call runs, so it holds references and tests each.
  const eng::Ref<eng::GameObject> flying(number);
  const eng::Ref<ScalingText> pulse = crystalsPulse;
  Invoke(
      [flying, pulse] {
        if (pulse) pulse->OnScale();
        if (flying) flying->world().Destroy(*flying);
      },
      flightSeconds);
}

}  // namespace game
