/*
 * Converts the screen's safe rectangle into anchor fractions, which match it when the parent spans
 * the whole screen.
 */
#include "game/presentation/safe_area.hpp"

#include "engine/core/world.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/rect_transform.hpp"

namespace game {

void SafeArea::Awake() {
  const eng::Screen& screen = world().Service<eng::Screen>();
  const float width = static_cast<float>(screen.width());
  const float height = static_cast<float>(screen.height());
  if (width <= 0 || height <= 0) return;  // no screen yet: the rectangle stays as authored
  const eng::Rect safe = screen.safeArea();
  // On a 1000 x 2000 screen, a safe rectangle of 1000 x 1800 at (0, 100) gives anchors (0, 0.05)
  // and (1, 0.95).
  eng::EnsureRectTransform(gameObject())
      .SetAnchors({safe.x / width, safe.y / height},
                  {(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}

}  // namespace game
