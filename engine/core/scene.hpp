/*
 * Owns root objects only, as children belong to their parents; World and GameObject edit the list
 * directly as friends.
 */
#pragma once
// A loaded scene: the root objects it owns, in order.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"

namespace eng {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  std::size_t rootCount() const { return roots_.size(); }
  // An index past the end throws std::out_of_range, since at() checks it.
  GameObject& root(std::size_t index) const { return *roots_.at(index); }

 private:
  friend class GameObject;
  friend class World;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace eng
