#pragma once
// One user-interface element under a screen point, as the canvas hit test reports it. Valid
// until the hierarchy next changes.

namespace eng {

class GameObject;
class Graphic;
class Canvas;

struct UiHit {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;
};

}  // namespace eng
