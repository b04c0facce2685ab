/*
 * Turns the page's malloc'd refusal text into a SaveFailure and frees it on return; null means no
 * failure.
 */
#include "app/web/browser_save.hpp"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/web/page_api.hpp"

namespace app {

std::optional<eng::SaveFailure> BrowserSave::FollowCommit() {
  const std::unique_ptr<char, decltype(&std::free)> reason(lkpage_save_committed(), &std::free);
  if (!reason) return std::nullopt;
  return eng::SaveFailure{reason.get(), true};
}

}  // namespace app
