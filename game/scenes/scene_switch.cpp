/*
 * Provides a scene's switch buttons and the faded transition they share. The first button built in
 * a scene creates the transition if there is none, and later ones find and reuse it. A click hands
 * the target scene's name to that transition, which does the loading.
 */
#include "game/scenes/scene_switch.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/presentation/scene_transition.hpp"

namespace game {
namespace {

constexpr eng::Vec2 kButtonSize{300, 150};
constexpr float kMargin = 24;
// (220 - 150) / 2 = 35, so this changes together with the button's height.
constexpr float kAboveBottom = 35;  // centred in the bottom bar's 220 units

}  // namespace

SceneTransition& BuildSceneTransition(eng::World& world) {
  eng::Canvas& canvas = ui::MakeCanvas(world, "SceneTransition", kFadeCanvasOrder);
  // Starts at alpha 0, so the scene stays visible until the transition, which gets this image
  // below, changes it.
  eng::Image& fade =
      ui::Panel(canvas.gameObject(), "Fade", ui::kFill, palette::kInk.WithAlpha(0), 0);
  fade.outlineWidth = 0;
  // A transparent veil must not swallow the taps meant for the scene below it.
  fade.raycastTarget = false;
  SceneTransition& transition = canvas.gameObject().AddComponent<SceneTransition>();
  transition.fadeImage = &fade;
  return transition;
}

eng::Button& BuildSceneSwitchButton(eng::GameObject& canvas, const std::string& targetScene,
                                    const std::string& label, ui::Anchor corner) {
  eng::World& world = canvas.world();
  SceneTransition* found = world.FindObjectOfType<SceneTransition>(true);
  SceneTransition& transition = found ? *found : BuildSceneTransition(world);

  const bool left = corner == ui::Anchor::BottomLeft;
  // The margin must point inward: positive from the left edge, negative from the right. Every
  // corner other than BottomLeft is treated as a right one.
  const eng::Vec2 position{left ? kMargin : -kMargin, kAboveBottom};
  // The object's name is made from the label: "Pond" gives "PondButton", a name the restaurant
  // tutorial points at, so changing a label also renames the object.
  eng::Button& button = ui::MakeButton(canvas, label + "Button", label, corner, position,
                                       kButtonSize, palette::kWood);
  eng::Ref<SceneTransition> target(transition);
  // `targetScene` is captured by copy because the click comes long after the caller's string may
  // be gone.
  button.AddClickAction(transition, "SceneTransition.LoadSceneAsync",
                        [target, targetScene] { target->LoadSceneAsync(targetScene); });
  return button;
}

}  // namespace game
