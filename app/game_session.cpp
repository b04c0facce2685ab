#include "app/game_session.hpp"

#include "app/gallery/gallery_scene.hpp"
#include "engine/render/sprite_library.hpp"
#include "game/content/content_files.hpp"
#include "game/scenes/game_scenes.hpp"

namespace app {

GameSession::GameSession(SessionSettings settings) : settings_(std::move(settings)) {}

GameSession::~GameSession() {
  Close();
}

eng::World& GameSession::Open(const std::string& scene) {
  Close();
  eng::World::Options options;
  options.store = settings_.store;
  options.clock = settings_.clock;
  options.seed = settings_.seed;
  options.logLevel = settings_.logLevel;
  world_ = std::make_unique<eng::World>(std::move(options));
  if (!settings_.contentDir.empty()) game::SetContentDir(*world_, settings_.contentDir);
  world_->Service<eng::SpriteLibrary>().SetArtFolder(game::ContentDir(*world_) / "art");
  if (settings_.registerScenes) {
    settings_.registerScenes(*world_);
  } else {
    game::RegisterGameScenes(*world_);
  }
  RegisterGalleryScene(*world_);
  world_->LoadScene(scene);
  return *world_;
}

void GameSession::Close() {
  world_.reset();
}

}  // namespace app
