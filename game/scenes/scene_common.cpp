#include "game/scenes/scene_common.hpp"

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "game/economy/game_prefs.hpp"

namespace game {

eng::GameObject& BuildGameSystems(eng::World& world) {
  eng::GameObject& systems = world.CreateObject("GameSystems");
  systems.AddComponent<GamePrefs>();
  return systems;
}

eng::GameObject& BuildMainCamera(eng::World& world, float x, float y, float orthographicSize) {
  eng::GameObject& object = world.CreateObject("Main Camera");
  object.setTag("MainCamera");
  object.transform().setLocalPosition({x, y, -10});
  object.AddComponent<eng::Camera>().orthographicSize = orthographicSize;
  return object;
}

}  // namespace game
