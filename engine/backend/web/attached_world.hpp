#pragma once
// The world a backend hears the page for, forgotten when that world ends first: the page's own
// events (a tab hidden or closed) come at any time, also after a script closed its world.

namespace eng {
class World;
}

namespace eng::web {

class AttachedWorld {
 public:
  AttachedWorld() = default;
  ~AttachedWorld();
  AttachedWorld(const AttachedWorld&) = delete;
  AttachedWorld& operator=(const AttachedWorld&) = delete;

  void Set(World& world);
  // Null once the world has ended.
  World* get() const { return world_; }

 private:
  struct Link;  // lives in the world as a service and tells its owner when the world ends
  void Unlink();

  World* world_ = nullptr;
};

}  // namespace eng::web
