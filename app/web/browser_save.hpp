#pragma once
// The browser's copy of the save: every commit of the save file marks the page's copy for
// writing (app/web/page_setup.js writes it to IndexedDB within a second, or at once when the
// page is hidden); where the browser refuses to keep it, saving counts as failed as on a full
// disk, and the game plays on with that banner.

#include <optional>

#include "engine/store/commit_follower.hpp"

namespace app {

class BrowserSave final : public eng::CommitFollower {
 public:
  std::optional<eng::SaveFailure> FollowCommit() override;
};

}  // namespace app
