#pragma once
// The star that flies off the restaurant-level bar, with its sparks and a short dimming.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace eng {
class Image;
}

namespace game {

class StarParticle : public eng::Component {
  LK_COMPONENT(StarParticle)
  LK_FIELDS(particlesContainer, star, blackBack, particlePrefab, _particles, _color)

 public:
  static constexpr int kSparkCount = 10;

  eng::Ref<eng::GameObject> particlesContainer;  // parent of the sparks
  eng::Ref<eng::GameObject> star;
  eng::Ref<eng::Image> blackBack;
  std::string particlePrefab;  // template of one spark

  // The sparks made when it starts.
  const std::vector<eng::Ref<eng::GameObject>>& particles() const { return _particles; }

  // `canvasPosition` in the local units of the canvas rectangle that holds the effect.
  void FireStar(eng::Vec2 canvasPosition);

 protected:
  void Start() override;

 private:
  void FireSparks(eng::Vec3 at);
  void Dim(eng::Vec3 at);

  std::vector<eng::Ref<eng::GameObject>> _particles;
  eng::Color _color;
};

}  // namespace game
