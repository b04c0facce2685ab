#include "game/tutorial/tutorial_renov.hpp"

#include "engine/core/world.hpp"
#include "engine/data/big_amount.hpp"
#include "game/common/stored_keys.hpp"

namespace game {

void TutorialRenov::OnEnable() {
  eng::SettingsStore& store = world().store();
  if (store.GetInt(keys::PondLevel(1), 0) != 0) return;
  // A malformed balance ends this here, as every strict read of it does.
  const eng::BigAmount coins = eng::BigAmount::Parse(store.GetString(keys::kCoins));
  if (coins > kCoinsAbove && tutorialRenov2) tutorialRenov2->SetActive(true);
}

}  // namespace game
