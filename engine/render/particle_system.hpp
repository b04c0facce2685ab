#pragma once
// Bursts of small sprites or round dots: coins, sparks, splashes. Particles are simulated in
// Update from the frame time and the world's random source, in world units (a world system) or
// in screen pixels (an overlay system, drawn over the world with the user interface). Under a
// canvas an object's position is its screen point and its scale the canvas scale, so an
// overlay system's sizes, speeds and gravity are authored in canvas units.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/render/render_pipeline.hpp"

namespace eng {

// How a particle system emits and draws: authored once, with a default for everything, so a
// use names only what differs (`{.burstCount = 16, .spreadAngle = 360}`). Units are world units,
// or canvas units for an overlay system (see above).
struct ParticleSettings {
  int burstCount = 10;       // particles emitted at the start of each cycle
  float duration = 1;        // seconds of a cycle
  bool loop = false;         // burst again at the start of every cycle
  bool playOnAwake = false;  // start playing whenever the component is enabled
  float lifetime = 1;        // seconds a particle lives
  float startSpeedMin = 1;
  float startSpeedMax = 3;
  float direction = 90;    // degrees counter-clockwise from +x: the middle of the spread
  float spreadAngle = 60;  // degrees; 360 sends particles every way
  float gravity = 0;       // units per second squared, pulling down
  float startSize = 0.2f;
  float endSizeFactor = 1;  // size at the end of a life, as a factor of the start size
  Color color = Color::White();
  bool fadeOut = true;   // alpha falls to 0 over a particle's life
  std::string sprite{};  // empty: round dots
  DrawSpace space = DrawSpace::World;
  int overlayOrder = 0;  // overlay systems draw by this order among the canvases
  int sortingLayerValue = 0;
  int sortingOrderValue = 0;
  int maxParticles = 1000;
};

// The settings are the system's own fields, so the runner and the tests name them directly.
class ParticleSystem : public Component, public DrawSource, public ParticleSettings {
  LK_COMPONENT(ParticleSystem)
  LK_FIELDS(burstCount, duration, loop, playOnAwake, lifetime, startSpeedMin, startSpeedMax,
            direction, spreadAngle, gravity, startSize, endSizeFactor, color, fadeOut, sprite,
            space, overlayOrder, sortingLayerValue, sortingOrderValue, maxParticles)
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(const ParticleSettings& settings) : ParticleSettings(settings) {}

  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
  };

  // Starts emitting (a burst at once) unless it is playing already.
  void Play();
  // Stops emitting; living particles run out their lives.
  void Stop();
  // Removes every living particle.
  void Clear();
  // True from Play until Stop, or until the last cycle has ended and its particles have died.
  bool IsPlaying() const { return playing_; }
  const std::vector<Particle>& particles() const { return particles_; }
  std::size_t particleCount() const { return particles_.size(); }

  // Where the emitter is in the system's space: world units, or screen pixels for an overlay.
  Vec2 EmitterPosition() const;
  // Pixels per authored unit for an overlay system (the canvas scale of its object), else 1.
  float UnitScale() const;

  DrawSpace drawSpace() const override { return space; }
  int sortingLayer() const override { return sortingLayerValue; }
  int sortingOrder() const override {
    return space == DrawSpace::Overlay ? overlayOrder : sortingOrderValue;
  }
  float sortingDepth() const override;
  void Draw(DrawContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Burst();
  void DrawParticle(DrawContext& context, const Particle& p, Vec2 centre, float pixelSize) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
};

}  // namespace eng
