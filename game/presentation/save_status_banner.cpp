/*
 * Polls the store's failure record every frame and mirrors it in a banner, while the separate
 * notice is raised by a direct call. The last state shown is kept, so text and visibility are
 * normally touched only when something changes.
 */
#include "game/presentation/save_status_banner.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace game {

void SaveStatusBanner::Awake() {
  Refresh();
}

void SaveStatusBanner::Update() {
  // The store says when a save fails or works again; the banner follows within the frame.
  Refresh();
}

void SaveStatusBanner::Refresh() {
  const auto& failure = world().store().saveFailure();
  const bool failing = failure.has_value();
  const bool diskFull = failing && failure->diskFull;
  // The banner's own active state is compared too, so a banner authored visible is hidden by the
  // first refresh even though nothing has failed.
  if (failing == failing_ && diskFull == diskFull_ && banner && banner->activeSelf() == failing) {
    return;
  }
  failing_ = failing;
  diskFull_ = diskFull;
  if (bannerText) bannerText->setText(diskFull ? kDiskFullText : kCannotWriteText);
  if (banner) banner->SetActive(failing);
}

void SaveStatusBanner::ShowSaveMovedAside(const std::string& keptAs) {
  if (noticeText) {
    noticeText->setText(
        "Your save could not be read, so a new game has started. Nothing was "
        "deleted: the old save is kept as\n" +
        keptAs);
  }
  if (notice) notice->SetActive(true);
}

}  // namespace game
