/*
 * Checks the life of a particle burst, from Play() through motion, fading and expiry to the
 * commands it is drawn with. MakeSystem() creates a system that is not yet playing; a test adjusts
 * its fields, calls Play() and steps time. Playing and having live particles are separate states:
 * a system can play with none left, or be stopped while some still fly. The drawing tests call
 * Build() after each change, because the commands they read come from the last build.
 */
#include "engine/render/particle_system.hpp"

#include <gtest/gtest.h>

#include "tests/engine/render/render_fixture.hpp"

namespace render_test {
namespace {

using eng::ParticleSystem;

class ParticleSystemTest : public RenderTest {
 protected:
  // The lifetime is half the duration, so a burst dies out while its system is still playing.
  // Fields are set before Play(), which emits the first burst at once.
  ParticleSystem& MakeSystem(eng::Vec3 position = {}) {
    eng::GameObject& o = world().CreateObject("Fx");
    o.transform().setLocalPosition(position);
    ParticleSystem& p = o.AddComponent<ParticleSystem>();
    p.burstCount = 12;
    p.lifetime = 0.5f;
    p.duration = 1;
    return p;
  }
};

TEST_F(ParticleSystemTest, APlayBurstsAtOnceAndTheBurstDiesAfterItsLifetime) {
  ParticleSystem& p = MakeSystem({1, 1, 0});
  EXPECT_FALSE(p.IsPlaying());
  p.Play();
  EXPECT_TRUE(p.IsPlaying());
  ASSERT_EQ(p.particleCount(), 12u);
  for (const auto& particle : p.particles()) EXPECT_EQ(particle.position, (eng::Vec2{1, 1}));
  p.Play();  // already playing: no second burst
  EXPECT_EQ(p.particleCount(), 12u);

  // The clock reaches 0.45, 0.55 and 1.05 s, which brackets the lifetime of 0.5 and then passes
  // the duration of 1.
  Seconds(0.45);
  EXPECT_EQ(p.particleCount(), 12u);
  Seconds(0.1);
  EXPECT_EQ(p.particleCount(), 0u);
  EXPECT_TRUE(p.IsPlaying()) << "plays until its cycle ends";
  Seconds(0.5);
  EXPECT_FALSE(p.IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlyWithinTheSpreadAndFallWithGravity) {
  ParticleSystem& p = MakeSystem();
  p.direction = 90;
  p.spreadAngle = 40;
  p.startSpeedMin = 2;
  p.startSpeedMax = 4;
  p.gravity = 10;
  p.Play();
  for (const auto& particle : p.particles()) {
    const float speed = particle.velocity.Length();
    EXPECT_GE(speed, 2 - 1e-4);
    EXPECT_LE(speed, 4 + 1e-4);
    const float angle = std::atan2(particle.velocity.y, particle.velocity.x) * 180 / 3.14159265f;
    // The spread is centred on the direction: 90 plus or minus half of 40 gives 70 to 110 degrees.
    EXPECT_GE(angle, 70 - 1e-3);
    EXPECT_LE(angle, 110 + 1e-3);
  }
  const float vy = p.particles()[0].velocity.y;
  // Six steps of 0.05 s make 0.3 s, short of the 0.5 s lifetime, so index 0 is still the same
  // particle and has lost 10 x 0.3 = 3 in speed.
  Frames(6, 0.05f);
  EXPECT_NEAR(p.particles()[0].velocity.y, vy - 10 * 0.3f, 1e-3);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveAndClearRemovesThem) {
  ParticleSystem& p = MakeSystem();
  p.Play();
  p.Stop();
  EXPECT_FALSE(p.IsPlaying());
  Frames(1);
  EXPECT_EQ(p.particleCount(), 12u);
  p.Clear();
  EXPECT_EQ(p.particleCount(), 0u);
  // Stop, Clear, Play restarts the effect from a fresh burst.
  p.Play();
  Frames(3);
  p.Stop();
  p.Clear();
  p.Play();
  EXPECT_EQ(p.particleCount(), 12u);
  // An age of zero shows these are new particles, not the ones that lived through the three
  // frames. Stop() alone would have left the old ones in place.
  for (const auto& particle : p.particles()) EXPECT_EQ(particle.age, 0);
}

TEST_F(ParticleSystemTest, ALoopingSystemBurstsEveryCycleUpToItsLimit) {
  ParticleSystem& p = MakeSystem();
  p.loop = true;
  // Outlives the two seconds simulated, so no particle dies and the counts show emission alone:
  // 12, then 24, then 30, where a full third burst would give 36.
  p.lifetime = 5;
  p.maxParticles = 30;
  p.Play();
  Seconds(1.01);
  EXPECT_EQ(p.particleCount(), 24u);
  Seconds(1.0);
  EXPECT_EQ(p.particleCount(), 30u);
  EXPECT_TRUE(p.IsPlaying());
}

TEST_F(ParticleSystemTest, DisablingStopsAndClears) {
  ParticleSystem& p = MakeSystem();
  p.Play();
  p.gameObject().SetActive(false);
  EXPECT_FALSE(p.IsPlaying());
  EXPECT_EQ(p.particleCount(), 0u);
  // Makes the coming reactivation start a new burst without a call to Play().
  p.playOnAwake = true;
  p.gameObject().SetActive(true);
  EXPECT_TRUE(p.IsPlaying());
  EXPECT_EQ(p.particleCount(), 12u);
}

TEST_F(ParticleSystemTest, DrawsFadingDotsOrSpritesThroughTheCamera) {
  ParticleSystem& p = MakeSystem({1, 0, 0});
  // Without speed the dots stay at the object's position, which makes their rectangles
  // predictable.
  p.startSpeedMin = p.startSpeedMax = 0;
  p.startSize = 0.5f;  // 48 pixels
  p.color = eng::Color::Hex(0xF4D03F);
  p.Play();
  Build();
  auto dots = CommandsOf<eng::RectCommand>();
  ASSERT_EQ(dots.size(), 12u);
  // The centre is 270 + 1 x 96 = 366 pixels, and the size is 0.5 x 96 = 48. A corner radius of
  // half the size turns the square into a round dot.
  ExpectRectNear(dots[0].dest, eng::Rect{366 - 24, 480 - 24, 48, 48});
  EXPECT_FLOAT_EQ(dots[0].cornerRadius, 24);
  EXPECT_FLOAT_EQ(dots[0].fill.a, 1);
  Seconds(0.25);
  Build();
  dots = CommandsOf<eng::RectCommand>();
  ASSERT_FALSE(dots.empty());
  // A quarter second is half the lifetime, so alpha has dropped to about a half; the tolerance
  // leaves room for frame steps.
  EXPECT_NEAR(dots[0].fill.a, 0.5f, 0.05f);

  // Takes effect on particles already alive: there is no new Play() before the next build.
  p.sprite = "spark";
  Build();
  EXPECT_EQ(CommandsOf<eng::SpriteCommand>().size(), 12u);
  EXPECT_TRUE(CommandsOf<eng::RectCommand>().empty());
}

TEST_F(ParticleSystemTest, AnOverlaySystemWorksInScreenPixelsAtItsObjectsScale) {
  // Under a canvas an object's position is in screen pixels and its scale is the canvas scale.
  eng::GameObject& canvas = world().CreateObject("Canvas");
  canvas.transform().setLocalPosition({270, 480, 0});
  canvas.transform().setLocalScale({0.5f, 0.5f, 1});
  ParticleSystem& p = MakeSystem();
  p.gameObject().SetParent(&canvas, false);
  p.transform().setLocalPosition({100, 0, 0});  // 50 pixels right of the centre
  p.space = eng::DrawSpace::Overlay;
  p.startSpeedMin = p.startSpeedMax = 100;  // canvas units per second
  p.spreadAngle = 0;
  p.startSize = 40;
  p.lifetime = 2;
  p.Play();
  ASSERT_EQ(p.particles()[0].position, (eng::Vec2{320, 480}));
  Frames(1, 0.5f);
  // Speed is scaled as position is: 100 units per second x 0.5 scale x 0.5 s = 25 pixels.
  EXPECT_NEAR(p.particles()[0].position.y, 480 + 100 * 0.5f * 0.5f, 1e-3);
  Build();
  const auto dots = CommandsOf<eng::RectCommand>();
  ASSERT_EQ(dots.size(), 12u);
  EXPECT_NEAR(dots[0].dest.width, 40 * 0.5f, 1e-3);
  EXPECT_NEAR(dots[0].dest.center().x, 320, 1e-3);
}

}  // namespace
}  // namespace render_test
