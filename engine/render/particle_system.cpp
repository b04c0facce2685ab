/*
 * Emits bursts of short-lived particles, moves them by the frame time and turns them into draw
 * commands. Enabling registers the system with the render pipeline, which later calls Draw; Update
 * ages and moves the particles, and its cycle clock decides when Burst adds more. World systems
 * keep positions in world units and project them through the camera, while the other spaces keep
 * pixels and scale authored values by UnitScale.
 */
#include "engine/render/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"

namespace eng {

void ParticleSystem::OnEnable() {
  world().Service<RenderPipeline>().Add(*this, *this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  world().Service<RenderPipeline>().Remove(*this);
  // Play returns early while the playing flag is set, so it must be reset here for the next enable
  // to burst again.
  Stop();
  Clear();
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  Burst();
}

void ParticleSystem::Stop() {
  playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
}

Vec2 ParticleSystem::EmitterPosition() const {
  return transform().position().xy();
}

float ParticleSystem::UnitScale() const {
  if (space == DrawSpace::World) return 1;
  const Affine m = transform().WorldMatrix();
  // The length of the matrix's y axis, which rotation leaves unchanged: c = 0 and d = 2 give 2,
  // and so do c = -2 and d = 0.
  return std::sqrt(m.c * m.c + m.d * m.d);
}

void ParticleSystem::Burst() {
  Random& random = world().random();
  const Vec2 origin = EmitterPosition();
  const float unit = UnitScale();
  // Lowering maxParticles below the living count would make this negative, hence the floor of 0.
  // With 1000 allowed and 995 alive, a burst of 10 emits 5.
  const int room = std::max(0, maxParticles - static_cast<int>(particles_.size()));
  const int count = std::min(burstCount, room);
  for (int i = 0; i < count; ++i) {
    // The spread is centred on the direction: 90 with a spread of 60 gives angles from 60 to 120
    // degrees.
    const float angle = (direction + random.Range(-spreadAngle / 2, spreadAngle / 2)) *
                        std::numbers::pi_v<float> / 180;
    const float speed = random.Range(startSpeedMin, startSpeedMax) * unit;
    particles_.push_back(Particle{origin, Vec2{std::cos(angle), std::sin(angle)} * speed, 0});
  }
}

void ParticleSystem::Update() {
  const float dt = world().deltaTime();
  const float fall = particles_.empty() ? 0 : gravity * UnitScale() * dt;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so this frame's gravity already counts in this frame's
    // move.
    p.velocity.y -= fall;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });

  if (!playing_) return;
  cycleTime_ += dt;
  if (cycleTime_ < duration) return;
  if (loop) {
    // Keeps the overshoot so that later bursts do not drift: with a duration of 1, a clock at 1.02
    // restarts at 0.02. A duration of 0 bypasses fmod, which would give NaN.
    cycleTime_ = duration > 0 ? std::fmod(cycleTime_, duration) : 0;
    Burst();
  } else if (particles_.empty()) {
    playing_ = false;
  }
}

float ParticleSystem::sortingDepth() const {
  return transform().position().z;
}

void ParticleSystem::DrawParticle(DrawContext& context, const Particle& p, Vec2 centre,
                                  float pixelSize) const {
  // A lifetime of 0 counts as the end of life, which avoids dividing by it.
  const float t = lifetime > 0 ? Clamp01(p.age / lifetime) : 1;
  const float size = pixelSize * Lerp(1.0f, endSizeFactor, t);
  if (size <= 0) return;
  Color tint = color;
  if (fadeOut) tint.a *= 1 - t;
  if (tint.a <= 0) return;
  const Rect dest{centre.x - size / 2, centre.y - size / 2, size, size};
  const Screen& screen = world().Service<Screen>();
  if (!dest.Overlaps(Rect{0, 0, float(screen.width()), float(screen.height())})) return;
  if (sprite.empty()) {
    RectCommand& dot = context.list.Add<RectCommand>();
    dot.dest = dest;
    dot.fill = tint;
    // A radius of half the side rounds the square into a circle.
    dot.cornerRadius = size / 2;
  } else {
    SpriteCommand& picture = context.list.Add<SpriteCommand>();
    picture.sprite = sprite;
    picture.dest = dest;
    picture.tint = tint;
  }
}

void ParticleSystem::Draw(DrawContext& context) {
  if (particles_.empty()) return;
  if (space == DrawSpace::World) {
    if (!context.camera) return;
    const float ppu = context.camera->PixelsPerUnit();
    for (const Particle& p : particles_) {
      const Vec3 s = context.camera->WorldToScreenPoint(Vec3{p.position.x, p.position.y, 0});
      DrawParticle(context, p, s.xy(), startSize * ppu);
    }
  } else {
    const float size = startSize * UnitScale();
    for (const Particle& p : particles_) DrawParticle(context, p, p.position, size);
  }
}

}  // namespace eng
