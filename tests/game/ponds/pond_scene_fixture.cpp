/*
 * Runs the pond scene on small tables built in code and gives tests short ways to drive it. SetUp
 * stores the tables and registers the scene, and OpenScene loads it; the lookups by pond id work
 * only after that. Buy goes through the purchase popup and the button's own actions, while money
 * is set directly in BankData. RecordEvents gathers the game's events into one list, in the order
 * they arrive.
 */
#include "tests/game/ponds/pond_scene_fixture.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/fish_renovation_controller.hpp"
#include "game/ponds/fishing_areal_controller.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/ponds/inventory_start.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/ponds/pond_renovation_controller.hpp"
#include "game/ponds/timer_action.hpp"
#include "game/scenes/pond_scene.hpp"
#include "game/scenes/scene_names.hpp"
#include "tests/game/ponds/pond_fixture.hpp"

namespace ponds_test {
namespace {
// Prices by pond id minus one. The pond table and Buy both read them, so Buy hands out exactly
// what the table asks; ponds 4 and 5 cost the same.
const char* const kAreaPrices[] = {"3", "100", "1000", "10000", "10000", "100000"};
}

// Leaves the scene registered but not loaded, so a test can prepare its state before calling
// OpenScene. The tables have to be in the world before that load.
void PondSceneTest::SetUp() {
  game::PondContent content;
  content.inventoryInfo = game::ReadInventoryInfos(Records(StandRecord), "stands.json", "");
  // Records passes only the id, so the lambda adds the price that belongs to it.
  content.fishingAreaInfo = game::ReadFishingAreaInfos(
      Records([](int id) { return AreaRecord(id, kAreaPrices[id - 1]); }), "areas.json", "");
  game::SetPondContent(world(), std::move(content));
  game::RegisterPondScene(world());
}

void PondSceneTest::OpenScene() {
  world().LoadScene(game::kPondScene);
  Frames(2);
}

// Finds the panel by its tag, such as Inventory_2. Throwing names the missing panel in the test's
// output, where a null pointer would only crash.
eng::GameObject& PondSceneTest::Panel(int id) {
  eng::GameObject* panel = world().FindWithTag("Inventory_" + std::to_string(id));
  if (!panel) throw std::runtime_error("no stand panel " + std::to_string(id));
  return *panel;
}

// The stand, its purchase and its timer are components of the same panel object, so the three
// accessors differ only in the type they ask for.
game::InventoryController& PondSceneTest::Stand(int id) {
  return *Panel(id).GetComponent<game::InventoryController>();
}
game::InventoryStart& PondSceneTest::Purchase(int id) {
  return *Panel(id).GetComponent<game::InventoryStart>();
}
game::TimerAction& PondSceneTest::Timer(int id) {
  return *Panel(id).GetComponent<game::TimerAction>();
}
// Ponds are found by object name, such as FishingAreaI_2, and not by tag as the panels are.
game::FishingArealController& PondSceneTest::Pond(int id) {
  return *Object("FishingAreaI_" + std::to_string(id)).GetComponent<game::FishingArealController>();
}
game::PondRenovationController& PondSceneTest::RenovationEntry(int id) {
  // Entries are matched by the id in their stand record, not by name or position, so each entry
  // looked at must already have its inventoryInfo.
  for (auto* entry : world().FindObjectsOfType<game::PondRenovationController>(true))
    if (entry->inventoryInfo->id() == id) return *entry;
  throw std::runtime_error("no renovation entry " + std::to_string(id));
}
game::FishRenovationController& PondSceneTest::FishEntry(int id) {
  for (auto* entry : world().FindObjectsOfType<game::FishRenovationController>(true))
    if (entry->inventoryInfo->id() == id) return *entry;
  throw std::runtime_error("no fish entry " + std::to_string(id));
}

eng::GameObject& PondSceneTest::Object(const std::string& path) {
  eng::GameObject* object = world().Find(path);
  if (!object) throw std::runtime_error("no object " + path);
  return *object;
}

void PondSceneTest::SetCoins(const eng::BigAmount& coins) {
  game::BankData::SetCoins(coins);
}
void PondSceneTest::SetCrystals(const eng::BigAmount& crystals) {
  game::BankData::SetCrystals(crystals);
}
eng::BigAmount PondSceneTest::Coins() {
  return game::BankData::GetCoins();
}
eng::BigAmount PondSceneTest::Crystals() {
  return game::BankData::GetCrystals();
}

std::string PondSceneTest::TextOf(const eng::GameObject& object) {
  const auto* text = object.GetComponent<eng::Text>();
  return text ? text->text() : "<no text>";
}

// Buys stand id, 1 to 6, as a player would. The price is added to the coins already held, so with
// 50 coins Buy(2) raises them to 150 before the popup opens; the coins must come first, because
// the button is checked right after the popup is sent.
void PondSceneTest::Buy(int id) {
  SetCoins(Coins() + eng::BigAmount::Parse(kAreaPrices[id - 1]));
  game::MetagameEventManager::SendOpenStartInventoryPopup(id);
  eng::Button& buy = *Purchase(id).startPurchase;
  // The actions below are called directly, not through a click on the button, so whether it can be
  // pressed has to be asked here.
  if (!buy.IsInteractable()) throw std::runtime_error("buy button not interactable");
  for (const eng::ClickAction& action : buy.clickActions) action.call();
  Frames(1);
}

// Records only what is raised after this call, so call it just before the steps under test. The
// listeners hold a pointer to the fixture and append to its events list.
void PondSceneTest::RecordEvents() {
  using game::GlobalEventManager;
  using game::MetagameEventManager;
  // Makes a listener for an event without arguments. The name is captured by copy because the
  // parameter is gone once record returns.
  auto record = [this](std::string name) { return [this, name] { events.push_back(name); }; };
  GlobalEventManager::OnCoinsUpdated().AddListener(record("CoinsUpdated"));
  GlobalEventManager::OnCrystalsUpdated().AddListener(record("CrystalsUpdated"));
  GlobalEventManager::OnGameStart().AddListener(record("GameStart"));
  MetagameEventManager::OnActiveArea().AddListener(record("ActiveArea"));
  MetagameEventManager::OnUpdateButtonInventory().AddListener(record("UpdateButtonInventory"));
  MetagameEventManager::OnUpdatePurchaseInventory().AddListener(record("UpdatePurchaseInventory"));
  MetagameEventManager::OnUpdatePondRenovation().AddListener(record("UpdatePondRenovation"));
  MetagameEventManager::OnUpdateFishRenovation().AddListener(record("UpdateFishRenovation"));
  MetagameEventManager::OnCreativesCoin().AddListener(record("CreativesCoin"));
  MetagameEventManager::OnPurchaseFishingArea().AddListener(
      [this](int id) { events.push_back("PurchaseFishingArea(" + std::to_string(id) + ")"); });
  // Arguments are written with commas and no spaces, and the rate as ToString gives it, so
  // expected entries must match that form exactly.
  MetagameEventManager::OnIdPondRenovation().AddListener(
      [this](int id, int level, eng::BigAmount rate) {
        events.push_back("IdPondRenovation(" + std::to_string(id) + "," + std::to_string(level) +
                         "," + rate.ToString() + ")");
      });
  // Level 3 for pond 2 is recorded as IdFishRenovation(2,3).
  MetagameEventManager::OnIdFishRenovation().AddListener([this](int id, int level) {
    events.push_back("IdFishRenovation(" + std::to_string(id) + "," + std::to_string(level) + ")");
  });
}

}  // namespace ponds_test
