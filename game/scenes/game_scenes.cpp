/*
 * Passes the world's sound player to the sound registration, then has the pond and restaurant
 * scenes register themselves with the same world.
 */
#include "game/scenes/game_scenes.hpp"

#include "engine/audio/sound_player.hpp"
#include "engine/core/world.hpp"
#include "game/presentation/game_sounds.hpp"
#include "game/scenes/pond_scene.hpp"
#include "game/scenes/restaurant_scene.hpp"

namespace game {

void RegisterGameScenes(eng::World& world) {
  RegisterGameSounds(world.Service<eng::SoundPlayer>());
  RegisterPondScene(world);
  RegisterRestaurantScene(world);
}

}  // namespace game
