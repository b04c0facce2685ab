#pragma once
// How a lower floor reaches the single instance of a class above it: through an interface (a
// face) of its own. The instance offers the face once it has claimed its place, and the lower
// floor asks the current world for the face without knowing the class behind it.

#include "engine/core/component.hpp"
#include "engine/core/world.hpp"

namespace game {

template <class Face>
class FaceSlot {
 public:
  // Null once the component that offered it is gone.
  Face* get() const { return owner_ ? face_ : nullptr; }
  void Offer(eng::Component& owner, Face& face) {
    owner_ = &owner;
    face_ = &face;
  }

 private:
  eng::Ref<eng::Component> owner_;
  Face* face_ = nullptr;
};

// The face offered in the current world, or null.
template <class Face>
Face* FaceOf() {
  const eng::World* world = eng::World::CurrentOrNull();
  if (!world) return nullptr;
  const auto* slot = world->FindService<FaceSlot<Face>>();
  return slot ? slot->get() : nullptr;
}

// Called by a single instance right after it has claimed its place.
template <class Face, class C>
void OfferFace(C& self) {
  self.world().template Service<FaceSlot<Face>>().Offer(self, self);
}

}  // namespace game
