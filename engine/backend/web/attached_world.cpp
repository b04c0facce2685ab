/*
 * A Link service placed in the world points back at its AttachedWorld, so whichever of the two
 * ends first clears the other's pointer.
 */
#include "engine/backend/web/attached_world.hpp"

#include "engine/core/world.hpp"

namespace eng::web {

struct AttachedWorld::Link {
  AttachedWorld* owner = nullptr;
  Link() = default;
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  ~Link() {
    if (owner) owner->world_ = nullptr;
  }
};

AttachedWorld::~AttachedWorld() {
  Unlink();
}

void AttachedWorld::Set(World& world) {
  if (world_ == &world) return;
  Unlink();
  Link& link = world.Service<Link>();
  // The world's Link has room for one owner, so a new one takes it over and the former forgets the
  // world.
  if (link.owner && link.owner != this) link.owner->world_ = nullptr;
  link.owner = this;
  world_ = &world;
}

void AttachedWorld::Unlink() {
  if (!world_) return;
  if (Link* link = world_->FindService<Link>(); link && link->owner == this) link->owner = nullptr;
  world_ = nullptr;
}

}  // namespace eng::web
