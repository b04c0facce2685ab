/*
 * Runs one pond from its stored state: Awake loads the stage and level saved under the object's
 * name, Start subscribes to the game events and shows the closed or open side, and Update keeps
 * the stand panel over the pond. Buying or renovating arrives as an event sent to every pond, so
 * each handler first compares the id with its own. A handler that matches changes the field, saves
 * it and then updates the scene. Awake has to succeed before the rest is of use, because the id,
 * price and stored values come from there.
 */
#include "game/ponds/fishing_areal_controller.hpp"

#include "engine/core/world.hpp"
#include "engine/input/box_collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/ponds/inventory_controller.hpp"
#include "game/ponds/inventory_sorter.hpp"
#include "game/presentation/floating_text.hpp"

namespace game {

// The stage lives under the object's own name and the level under a key derived from it, so
// renaming the object makes the pond start over. A missing key is written with the current field
// value.
void FishingArealController::Awake() {
  if (!fishingAreaInfo) {
    world().log().Error("FishingAreaInfo is not assigned!");
    return;
  }
  idArea_ = fishingAreaInfo->id();
  priceArea_ = eng::BigAmount::Parse(fishingAreaInfo->priceAreal());
  eng::SettingsStore& store = world().store();
  const std::string key = gameObject().name();
  if (!store.HasKey(key)) {
    // Pond 1 is first stored as closed whatever stage its field holds; the other ponds take the
    // stage set in the field.
    store.SetInt(key, idArea_ == 1 ? 0 : currentStageArea_);
    store.Save();
  }
  currentStageArea_ = store.GetInt(key);
  if (store.HasKey(keys::PondLevel(key))) {
    levelArea_ = store.GetInt(keys::PondLevel(key));
  } else {
    store.SetInt(keys::PondLevel(key), levelArea_);
    store.Save();
  }
}

void FishingArealController::Start() {
  if (!fishingAreaInfo) return;  // inert, as logged when it was created
  MetagameEventManager::OnActiveArea().AddListener(this,
                                                   &FishingArealController::ActiveButtonUpgrade);
  MetagameEventManager::OnIdPondRenovation().AddListener(
      this, &FishingArealController::RenovationArealFishing);
  MetagameEventManager::OnPurchaseFishingArea().AddListener(this,
                                                            &FishingArealController::PurchaseArea);
  if (!mainCamera) mainCamera = eng::Camera::Main(world());
  if (!mainCamera) world().log().Error("MainCamera is not assigned or not found!");

  // Stage and price were loaded in Awake, so this call can already choose the side to show and,
  // for a closed pond, whether the buy marker is lit.
  ActiveArea(currentStageArea_);
  // Formatted as every other amount: a closed pond's price reads 100.0m, not its nine digits.
  priceAreaText->setText(NumberFormatter::FormatBigNumber(priceArea_));
  nameAreaText->setText("Pond " + std::to_string(idArea_));
  if (spriteRendererProducts) spriteRendererProducts->setSprite(fishingAreaInfo->sprite());
  if (!createdInventory_) CreateInventoryPanel();
  if (floatingText) {
    floatingText->idText = idArea_;
    floatingText->areaLevel = levelArea_;
  }
}

// The id is set inside the callback because InventoryController::Awake builds its stored keys from
// it; set afterwards, the panel would wake with another stand's keys. Sorting comes last so that
// the new panel is included.
void FishingArealController::CreateInventoryPanel() {
  const int id = idArea_;
  eng::GameObject& panel =
      world().Instantiate(inventoryController, canvas.get(), [id](eng::GameObject& root) {
        root.GetComponent<InventoryController>()->idInventory = id;
        root.setTag("Inventory_" + std::to_string(id));
      });
  createdInventory_ = &panel;
  createdInventoryRect_ = panel.GetComponent<eng::RectTransform>();
  if (inventorySorter) inventorySorter->SortInventories();
}

void FishingArealController::Update() {
  if (mainCamera && createdInventory_ && canvas) {
    const eng::Vec3 screen = mainCamera->WorldToScreenPoint(transform().position());
    const auto* root = canvas->GetComponent<eng::RectTransform>();
    eng::Vec2 local;
    // The x and y offsets shift the point on the screen, while the z offset shifts the depth test.
    // When the depth is not positive or the point cannot be converted, the panel stays where it
    // was.
    if (screen.z + offset.z > 0 && root &&
        root->ScreenPointToLocalPoint({screen.x + offset.x, screen.y + offset.y}, local)) {
      createdInventory_->transform().setLocalPosition({local.x, local.y, 0});
    }
  }
  // Copied each frame, so a renovation reaches the floating text without a call of its own.
  if (floatingText) floatingText->areaLevel = levelArea_;
}

// Stage 0 is closed and any other value is open. The collider is enabled only on a closed pond.
void FishingArealController::ActiveArea(int stage) {
  closeArea->SetActive(stage == 0);
  if (boxCollider) boxCollider->setEnabled(stage == 0);
  openArea->SetActive(stage != 0);
  if (stage != 0) {
    ShowFisherman();
  } else {
    ActiveButtonUpgrade();
  }
}

// The level is the index of the figure to show: with three figures, level 2 shows the last one,
// and level 3 hides them all.
void FishingArealController::ShowFisherman() {
  for (std::size_t i = 0; i < fisherMan.size(); ++i)
    if (fisherMan[i]) fisherMan[i]->SetActive(static_cast<int>(i) == levelArea_);
}

// Coins equal to the price are enough. It also runs on OnActiveArea, which a stand sends after it
// has changed the coins.
void FishingArealController::ActiveButtonUpgrade() {
  buttonUpgradeArea->SetActive(priceArea_ <= BankData::GetCoins());
}

// Takes no coins itself; it only records the purchase and opens the pond.
void FishingArealController::PurchaseArea(int value) {
  if (value != idArea_) return;
  currentStageArea_ = 1;
  world().store().SetInt(gameObject().name(), currentStageArea_);
  world().store().Save();
  ActiveArea(currentStageArea_);
}

// The level is saved before the effects start, so leaving the scene during them does not lose the
// renovation.
void FishingArealController::RenovationArealFishing(int id, int level, eng::BigAmount /*rateX*/) {
  if (id != idArea_) return;
  levelArea_ = level;
  world().store().SetInt(keys::PondLevel(gameObject().name()), levelArea_);
  world().store().Save();
  StartRoutine(RenovationEffects());
}

// The figure changes 0.8 seconds after the event, 0.3 seconds into the particles. The level is
// read only then, so a second renovation during the wait shows the newer figure.
eng::Routine FishingArealController::RenovationEffects() {
  co_await eng::Wait(0.5);
  if (playRenovFx) playRenovFx->Play();
  co_await eng::Wait(0.3);
  ShowFisherman();
}

void FishingArealController::OnPointerClick(eng::PointerEvent& /*event*/) {
  MetagameEventManager::SendOpenStartInventoryPopup(idArea_);
}

}  // namespace game
