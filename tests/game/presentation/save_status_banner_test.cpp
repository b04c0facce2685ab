// The player is told when progress is not being saved, and when a save was kept aside.

#include "game/presentation/save_status_banner.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/store/store_error.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/bank_data.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/save_status_overlay.hpp"
#include "game/scenes/scene_names.hpp"

namespace {

// A store whose commits can be made to fail, as on a full disk or a broken file.
class FlakyStore final : public eng::SettingsStore {
 public:
  bool diskFull = false;
  bool broken = false;

 protected:
  // Throwing is how a commit reports failure; the flag after the message is true only for the full
  // disk. With both switches off it returns normally, which counts as a successful save although
  // nothing is written anywhere. If both are on, the full disk wins.
  void Commit(bool, const std::vector<Change>&) override {
    if (diskFull) throw eng::SaveWriteError("cannot save: database or disk is full", true);
    if (broken) throw eng::SaveWriteError("cannot save: disk I/O error", false);
  }
};

class SaveStatusBannerTest : public ::testing::Test {
 protected:
  // The store is shared with the world, so a test can flip its switches while the game runs. The
  // overlay is built once, after the first scene, and is not built again when a test loads
  // another.
  SaveStatusBannerTest() : store_(std::make_shared<FlakyStore>()) {
    eng::World::Options options;
    options.store = store_;
    world_ = std::make_unique<eng::World>(options);
    world_->Service<eng::Screen>().SetSize(540, 960);
    game::RegisterGameScenes(*world_);
    world_->LoadScene(game::kPondScene);
    status_ = &game::BuildSaveStatusOverlay(*world_);
    Frames(2);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_->Step(1.0f / 60);
  }
  // Presses and releases at the target's centre through the real input queue, then steps frames so
  // the click is handled. A failed ASSERT leaves only this helper; the test itself goes on.
  void Tap(const std::string& name) {
    eng::GameObject* target = world_->Find(name);
    ASSERT_NE(target, nullptr) << name;
    ASSERT_TRUE(target->activeInHierarchy()) << name;
    const eng::Vec2 at = eng::EnsureRectTransform(*target).ScreenRect().center();
    world_->Service<eng::Input>().QueuePointerDown(at);
    world_->Service<eng::Input>().QueuePointerUp(at);
    Frames(3);
  }
  // The object must exist, since the result is dereferenced. Hidden objects have to be found too:
  // the tests ask about the banner before it has ever been shown.
  bool Shown(const char* name) { return world_->Find(name)->activeInHierarchy(); }
  std::string TextOf(const char* name) {
    return world_->Find(name)->GetComponent<eng::Text>()->text();
  }
  // A change the game makes and saves, as a purchase does.
  void PlayAndSave() {
    // The extra coin makes sure there is a change to commit. Nothing here catches, so a failed
    // commit must stay inside Save and reach the player through the banner.
    game::BankData::SetCoins(game::BankData::GetCoins() + 1);
    world_->store().Save();
    Frames(1);
  }

  std::shared_ptr<FlakyStore> store_;
  std::unique_ptr<eng::World> world_;
  // Points into the overlay owned by world_, so it is valid only as long as the world is.
  game::SaveStatusBanner* status_ = nullptr;
};

TEST_F(SaveStatusBannerTest, TheBannerStaysWhileSavesFailAcrossScenesAndGoesWhenOneWorks) {
  EXPECT_FALSE(Shown("SaveBanner"));
  store_->diskFull = true;
  PlayAndSave();
  ASSERT_TRUE(Shown("SaveBanner"));
  EXPECT_EQ(TextOf("SaveBannerText"), game::SaveStatusBanner::kDiskFullText);

  world_->LoadScene(game::kRestaurantScene);
  Frames(2);
  EXPECT_TRUE(Shown("SaveBanner")) << "it is the save's, not the scene's";

  store_->diskFull = false;
  store_->broken = true;
  // The reason changes with no successful save in between, so the banner has to replace its text
  // while it is already showing.
  PlayAndSave();
  EXPECT_EQ(TextOf("SaveBannerText"), game::SaveStatusBanner::kCannotWriteText);

  store_->broken = false;
  PlayAndSave();
  EXPECT_FALSE(Shown("SaveBanner"));
  EXPECT_FALSE(world_->store().HasPendingWrites()) << "the coins of the failed saves came along";
}

TEST_F(SaveStatusBannerTest, TheNoticeOfASaveKeptAsideNamesTheFileAndClosesOnOk) {
  EXPECT_FALSE(Shown("SaveKeptAside"));
  status_->ShowSaveMovedAside("/home/p/.local/share/lakeside/save.db.unreadable-20261223-104500");
  Frames(1);
  ASSERT_TRUE(Shown("SaveKeptAside"));
  const std::string text = TextOf("SaveKeptAsideText");
  EXPECT_NE(text.find("save.db.unreadable-20261223-104500"), std::string::npos) << text;
  EXPECT_NE(text.find("Nothing was deleted"), std::string::npos) << text;
  Tap("SaveKeptAsideOk");
  EXPECT_FALSE(Shown("SaveKeptAside"));
}

}  // namespace
