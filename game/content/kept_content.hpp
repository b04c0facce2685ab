#pragma once
// A content table is loaded and checked once and then kept by the world, so every reader of the
// world sees the same table. `Table` is a world service with a `loaded` flag.

#include <utility>

#include "engine/core/world.hpp"

namespace game {

// Keeps `table` as the world's, loaded.
template <class Table>
Table& KeepContent(eng::World& world, Table table) {
  table.loaded = true;
  Table& kept = world.Service<Table>();
  kept = std::move(table);
  return kept;
}

// The world's table, loaded by `load(world)` when it has none yet.
template <class Table, class Load>
const Table& KeptContentOr(eng::World& world, Load&& load) {
  const Table& kept = world.Service<Table>();
  return kept.loaded ? kept : load(world);
}

}  // namespace game
