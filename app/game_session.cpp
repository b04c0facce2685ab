/*
 * Builds and tears down the world for one run, keeping the settings, and with them the shared save
 * and clock, across restarts. Opening goes in a fixed order: content folder, art folder, the
 * caller's preparation, scene registration, then the scene itself.
 */
#include "app/game_session.hpp"

#include "app/gallery/gallery_scene.hpp"
#include "engine/render/sprite_library.hpp"
#include "game/content/content_files.hpp"
#include "game/presentation/save_status_banner.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/save_status_overlay.hpp"

namespace app {

GameSession::GameSession(SessionSettings settings) : settings_(std::move(settings)) {}

GameSession::~GameSession() {
  Close();
}

eng::World& GameSession::Open(const std::string& scene) {
  // The old world ends before the new one is made, so two never work on the same save at once.
  Close();
  eng::World::Options options;
  options.store = settings_.store;
  options.clock = settings_.clock;
  options.seed = settings_.seed;
  options.logLevel = settings_.logLevel;
  world_ = std::make_unique<eng::World>(std::move(options));
  if (!settings_.contentDir.empty()) game::SetContentDir(*world_, settings_.contentDir);
  // Must follow SetContentDir, since the art path is derived from the world's content folder.
  world_->Service<eng::SpriteLibrary>().SetArtFolder(game::ContentDir(*world_) / "art");
  if (settings_.prepareWorld) settings_.prepareWorld(*world_);
  const bool gameScenes = !settings_.registerScenes;
  if (gameScenes) {
    game::RegisterGameScenes(*world_);
  } else {
    settings_.registerScenes(*world_);
  }
  RegisterGalleryScene(*world_);
  world_->LoadScene(scene);
  // The save banner belongs to the game's own scenes; with a custom registration it is not built
  // and saveKeptAs stays set.
  if (gameScenes) {
    game::SaveStatusBanner& status = game::BuildSaveStatusOverlay(*world_);
    if (settings_.saveKeptAs) {
      status.ShowSaveMovedAside(settings_.saveKeptAs->string());
      settings_.saveKeptAs.reset();  // told once, not again after a restart
    }
  }
  return *world_;
}

void GameSession::Close() {
  world_.reset();
}

}  // namespace app
