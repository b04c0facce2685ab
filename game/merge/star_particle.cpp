/*
 * Plays a burst effect with objects that are made once and reused. Start must run first, since it
 * records the colour of blackBack and fills the pool of hidden sparks. FireStar then starts the
 * star's sequence, FireSparks and Dim from the same point, and each of them hides its own objects
 * at the end.
 */
#include "game/merge/star_particle.hpp"

#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"

namespace game {

void StarParticle::Start() {
  // Recorded before the first Dim, which overwrites the image's colour with a transparent one.
  _color = blackBack->color();
  for (int i = 0; i < kSparkCount; ++i) {
    eng::GameObject& spark = world().Instantiate(particlePrefab, particlesContainer.get());
    spark.SetActive(false);
    _particles.emplace_back(spark);
  }
}

void StarParticle::FireStar(eng::Vec2 canvasPosition) {
  const eng::Vec3 at(canvasPosition);
  eng::GameObject& starObject = *star;
  eng::Transform& t = starObject.transform();
  eng::Tweens::KillTweensOf(t);
  starObject.SetActive(true);
  t.setLocalPosition(at);
  t.setLocalScale({0, 0, 0});
  // Relative to this component's own scale: at scale 1 the star shrinks from 0.8 to 0.3.
  const eng::Vec3 small = transform().localScale() * 0.3f;
  eng::Ref<eng::GameObject> starRef(starObject);
  // The star pops up by 0.35 seconds, rests until 0.5, then flies and shrinks together until 1.3.
  // The path ends at the local point (0, 150, 0) wherever it began.
  eng::Tweens::NewSequence(starObject)
      .Append(eng::Tweens::Scale(t, 0.8f, 0.35f).SetEase(eng::Ease::OutBack))
      .Insert(0.5f,
              eng::Tweens::LocalMovePath(t, {at, at + eng::Vec3(-100, -50), {0, 150, 0}}, 0.8f, 10)
                  .SetEase(eng::Ease::InSine))
      .Insert(0.5f, eng::Tweens::Scale(t, small, 0.8f).SetEase(eng::Ease::InSine))
      .OnComplete([starRef] {
        if (starRef) starRef->SetActive(false);
      });
  FireSparks(at);
  Dim(at);
}

void StarParticle::FireSparks(eng::Vec3 at) {
  eng::Random& random = world().random();
  for (const auto& sparkRef : _particles) {
    if (!sparkRef) continue;
    eng::GameObject& spark = *sparkRef;
    eng::Transform& t = spark.transform();
    eng::Tweens::KillTweensOf(t);
    spark.SetActive(true);
    t.setLocalPosition(at);
    t.setLocalScale({1, 1, 1});
    const float dx = random.Range(-300.f, 300.f);
    const float dy = random.Range(-300.f, 300.f);
    const float d = random.Range(0.4f, 0.6f);
    eng::Tweens::LocalMove(t, at + eng::Vec3(dx, dy), d).SetEase(eng::Ease::OutQuart);
    // Shrinking outlasts the move, 0.6 seconds against 0.5 when d is 0.5, so hiding the spark here
    // cannot cut its flight short.
    eng::Tweens::Scale(t, 0.f, 1.2f * d).SetEase(eng::Ease::InQuart).OnComplete([sparkRef] {
      if (sparkRef) sparkRef->SetActive(false);
    });
  }
}

void StarParticle::Dim(eng::Vec3 at) {
  eng::Image& dim = *blackBack;
  eng::Tweens::KillTweensOf(dim);
  dim.gameObject().SetActive(true);
  dim.transform().setLocalPosition(at);
  dim.setColor(_color.WithAlpha(0));
  eng::Ref<eng::GameObject> dimObject(dim.gameObject());
  // The three steps add up to 1.3 seconds, so the dimming ends together with the star's sequence.
  eng::Tweens::NewSequence(dim)
      .Append(eng::Tweens::Fade(dim, 1.f, 0.25f))
      .AppendInterval(0.7f)
      .Append(eng::Tweens::Fade(dim, 0.f, 0.35f))
      .OnComplete([dimObject] {
        if (dimObject) dimObject->SetActive(false);
      });
}

}  // namespace game
