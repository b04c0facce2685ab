/*
 * Prepares the pond scene on arrival: it shows the panels by the stored start flag, loads the
 * count of open ponds and follows the request held in menuState. Later events show the panels when
 * the game starts and raise and store the count at each purchase.
 */
#include "game/ponds/game_manager_pond.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "game/common/stored_int.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/pond_content.hpp"

namespace game {
namespace {
// Gives the int a type of its own, so that Service<MenuState> names this value and no other.
struct MenuState {
  int value = 0;
};

// Runs what a tap on the button would run.
void RunClickActions(eng::Button& button) {
  // An action without an owner or a call is skipped; the onClick listeners run after these
  // actions.
  for (const eng::ClickAction& action : button.clickActions)
    if (action.owner && action.call) action.call();
  button.onClick.Send();
}
}  // namespace

int& GameManagerPond::menuState() {
  return eng::World::Current().Service<MenuState>().value;
}

void GameManagerPond::Awake() {
  // The publisher's services are set up here on the phone; this build has none.
  pondPopupRenovation->SetActive(true);
}

void GameManagerPond::Start() {
  GlobalEventManager::OnGameStart().AddListener(this, &GameManagerPond::Initialize);
  MetagameEventManager::OnPurchaseFishingArea().AddListener(this,
                                                            &GameManagerPond::CountingOpenPond);
  eng::SettingsStore& store = world().store();
  const bool started = store.GetInt(keys::kGameStarted) == 1;
  panelStatusTasks->SetActive(started);
  panelButtonSubMenu->SetActive(started);
  cauntPondActive_ = ReadIntIn(store, keys::kOpenPondCount, 0, 0, kPondCount);
  // The request is only read here, not cleared, so it holds for later arrivals until other code
  // changes it.
  if (menuState() == 1) {
    RunClickActions(*buttonRenovation);
    pondPopup->SetActive(true);
  }
  if (menuState() == 2) RunClickActions(*buttonMenu);
}

void GameManagerPond::Initialize() {
  panelStatusTasks->SetActive(true);
  panelButtonSubMenu->SetActive(true);
}

void GameManagerPond::CountingOpenPond(int /*value*/) {
  ++cauntPondActive_;
  world().store().SetInt(keys::kOpenPondCount, cauntPondActive_);
  world().store().Save();
}

}  // namespace game
