#pragma once
// Somewhere beyond the save file that every commit must reach as well: in the browser the page
// keeps a copy of the file in its own storage. Told after each commit the file took; a failure it
// reports makes the save count as failed, so the player sees it and the next save tries again.

#include <optional>

#include "engine/store/settings_store.hpp"

namespace eng {

class CommitFollower {
 public:
  virtual ~CommitFollower() = default;
  // The file holds the commit now; nullopt when the copy is (or will be) kept.
  virtual std::optional<SaveFailure> FollowCommit() = 0;
};

}  // namespace eng
