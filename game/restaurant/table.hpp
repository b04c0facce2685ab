#pragma once
// A dining table: free until a visitor takes it, and the point where a waiter stands to serve
// whoever sits there. A visitor marks it taken when it chooses it and free again when it leaves.

#include "engine/core/component.hpp"

namespace game {

class Table : public eng::Component {
  LK_COMPONENT(Table)
  LK_FIELDS(isFree, waiterPosition)

 public:
  eng::Ref<eng::GameObject> waiterPosition;  // where a waiter stands to serve this table

  bool IsFree() const { return isFree; }
  const eng::Ref<eng::GameObject>& WaiterPosition() const { return waiterPosition; }
  void OccupyTable() { isFree = false; }
  void FreeTable() { isFree = true; }

 private:
  bool isFree = true;
};

}  // namespace game
