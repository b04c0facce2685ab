/*
 * Checks that an animator steps through named states and applies them to the sprite renderer on
 * the same object. The fixture registers three states, and tests play them, advance time and read
 * the result from the renderer's sprite or the transform's scale. The frame shown follows from
 * elapsed time multiplied by the state's rate; looping states wrap round and the others stop at
 * the end.
 */
#include "engine/render/sprite_animator.hpp"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace render_test {
namespace {

using eng::AnimationState;
using eng::SpriteAnimator;
using eng::SpriteRenderer;

class SpriteAnimatorTest : public RenderTest {
 protected:
  // The states differ on purpose: one loops, one plays once, and Player_Scale has no sprites, just
  // a list of scale factors.
  SpriteAnimatorTest() {
    eng::GameObject& chef = world().CreateObject("Chef");
    renderer = &chef.AddComponent<SpriteRenderer>();
    animator = &chef.AddComponent<SpriteAnimator>();
    animator->AddState(AnimationState{"Idel_Player", {"idle_0", "idle_1"}, 4, true, {}});
    animator->AddState(AnimationState{"Walk", {"walk_0", "walk_1", "walk_2"}, 10, false, {}});
    animator->AddState(AnimationState{"Player_Scale", {}, 10, true, {1, 1.2f, 1.1f}});
  }
  SpriteRenderer* renderer = nullptr;
  SpriteAnimator* animator = nullptr;
};

TEST_F(SpriteAnimatorTest, ALoopingStateCyclesItsFramesAtItsRate) {
  animator->Play("Idel_Player");
  // Play() shows the first frame at once, before any time passes.
  EXPECT_EQ(renderer->sprite(), "idle_0");
  Frames(15, 0.02f);  // 0.3 s at 4 fps: frame 1
  EXPECT_EQ(renderer->sprite(), "idle_1");
  Frames(10, 0.02f);  // 0.5 s: frame 2 wraps to 0
  EXPECT_EQ(renderer->sprite(), "idle_0");
  EXPECT_FALSE(animator->isFinished());
}

TEST_F(SpriteAnimatorTest, SwitchingStatesRestartsButReplayingTheCurrentOneContinues) {
  animator->Play("Idel_Player");
  Frames(15, 0.02f);
  animator->Play("Idel_Player");
  EXPECT_EQ(animator->currentFrame(), 1) << "playing the state already running carries on";
  animator->Play("Walk");
  EXPECT_EQ(animator->currentStateName(), "Walk");
  EXPECT_EQ(renderer->sprite(), "walk_0");
  Frames(10, 0.1f);  // a state that does not loop holds its last frame
  // One second at 10 fps would be frame 10, well past the last index of 2.
  EXPECT_EQ(renderer->sprite(), "walk_2");
  EXPECT_TRUE(animator->isFinished());
  // Unlike Play(), this rewinds a state that is already current.
  animator->Restart("Walk");
  EXPECT_EQ(renderer->sprite(), "walk_0");
  EXPECT_FALSE(animator->isFinished());
}

TEST_F(SpriteAnimatorTest, AnUnknownStateWarnsAndChangesNothing) {
  animator->Play("Walk");
  animator->Play("Dance");
  EXPECT_EQ(animator->currentStateName(), "Walk");
  EXPECT_TRUE(log().ContainsSubstring("no animation state 'Dance'"));
  EXPECT_EQ(log().Count(eng::LogLevel::Warning), 1);
}

TEST_F(SpriteAnimatorTest, ScaleStatesScaleFromTheRestScaleAndRestoreIt) {
  renderer->transform().setLocalScale({2, 2, 1});
  animator->Play("Player_Scale");
  Frames(1, 0.15f);
  // 0.15 s at 10 fps is frame 1, whose factor of 1.2 multiplies the rest scale of 2.
  EXPECT_NEAR(renderer->transform().localScale().x, 2.4f, 1e-4);
  animator->Play("Idel_Player");
  // Leaving the state brings back 2, not the 2.4 last applied, so scales do not build up.
  EXPECT_NEAR(renderer->transform().localScale().x, 2, 1e-4);
}

TEST_F(SpriteAnimatorTest, TheDefaultStatePlaysWhenItStarts) {
  eng::GameObject& o = world().CreateObject("Fisher");
  SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
  SpriteAnimator& a = o.AddComponent<SpriteAnimator>();
  a.AddState(AnimationState{"Cast", {"cast_0", "cast_1"}, 2, true, {}});
  a.defaultState = "Cast";
  // No Play() call is made; running a frame is what starts the default state.
  Frames(1);
  EXPECT_EQ(r.sprite(), "cast_0");
  EXPECT_EQ(a.currentStateName(), "Cast");
}

}  // namespace
}  // namespace render_test
