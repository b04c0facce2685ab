#pragma once
// One pond: closed until bought, then open with the fisherman of its renovation
// level. It makes its stand panel and keeps it over the pond on the screen. Its
// object's name ("FishingAreaI_" and the id) is its stored key.

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/data/big_amount.hpp"
#include "game/ponds/pond_content.hpp"

namespace eng {
class BoxCollider2D;
class Camera;
class GameObject;
class ParticleSystem;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace eng

namespace game {

class FloatingText;
class InventorySorter;

class FishingArealController : public eng::Component {
  LK_COMPONENT(FishingArealController)
  LK_FIELDS(fishingAreaInfo, nameAreaText, spriteRendererProducts, priceAreaText, closeArea,
            openArea, buttonUpgradeArea, fisherMan, boxCollider, floatingText, canvas,
            inventoryController, offset, mainCamera, playRenovFx, inventorySorter,
            createdInventory_, createdInventoryRect_, idArea_, currentStageArea_, priceArea_,
            levelArea_)

 public:
  FishingAreaInfoRef fishingAreaInfo;
  eng::Ref<eng::Text> nameAreaText;
  eng::Ref<eng::SpriteRenderer> spriteRendererProducts;
  eng::Ref<eng::Text> priceAreaText;
  eng::Ref<eng::GameObject> closeArea;
  eng::Ref<eng::GameObject> openArea;
  eng::Ref<eng::GameObject> buttonUpgradeArea;
  std::vector<eng::Ref<eng::GameObject>> fisherMan;
  eng::Ref<eng::BoxCollider2D> boxCollider;
  eng::Ref<FloatingText> floatingText;
  eng::Ref<eng::GameObject> canvas;
  // The stand panel's template; the panel made from it takes the pond id before
  // it wakes.
  std::string inventoryController;
  eng::Vec3 offset{};
  eng::Ref<eng::Camera> mainCamera;
  eng::Ref<eng::ParticleSystem> playRenovFx;
  eng::Ref<InventorySorter> inventorySorter;

  void ActiveButtonUpgrade();
  void PurchaseArea(int value);
  void RenovationArealFishing(int id, int level, eng::BigAmount rateX);

  bool ReceivesPointer() const override { return true; }
  void OnPointerClick(eng::PointerEvent& event) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ActiveArea(int stage);
  void ShowFisherman();
  void CreateInventoryPanel();
  eng::Routine RenovationEffects();

  eng::Ref<eng::GameObject> createdInventory_;
  eng::Ref<eng::RectTransform> createdInventoryRect_;
  int idArea_ = 0;
  int currentStageArea_ = 0;
  eng::BigAmount priceArea_;
  int levelArea_ = 0;
};

}  // namespace game
