#pragma once
// Tells the player what the save is doing when it is not the usual. A small red banner under the
// top bar says that progress is not being saved while the store's saves fail (a full disk, a file
// that cannot be written) and goes as soon as one succeeds; the game plays on meanwhile. A
// notice says, once, that the save could not be read, where it was kept, and that nothing was
// deleted, when a fresh game started in its place.

#include <string>

#include "engine/core/component.hpp"

namespace eng {
class Text;
}

namespace game {

class SaveStatusBanner : public eng::Component {
  LK_COMPONENT(SaveStatusBanner)
  LK_FIELDS(banner, bannerText, notice, noticeText)

 public:
  eng::Ref<eng::GameObject> banner;
  eng::Ref<eng::Text> bannerText;
  eng::Ref<eng::GameObject> notice;  // dismissed by its own button
  eng::Ref<eng::Text> noticeText;

  static constexpr const char* kDiskFullText =
      "Progress is not being saved: the disk is full. Free some space and the game saves again.";
  static constexpr const char* kCannotWriteText =
      "Progress is not being saved: the save file cannot be written. The game keeps trying.";

  // `keptAs` is the file the unreadable save was renamed to.
  void ShowSaveMovedAside(const std::string& keptAs);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Refresh();
  bool failing_ = false;
  bool diskFull_ = false;
};

}  // namespace game
