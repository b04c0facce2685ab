#pragma once
// A tip coin lying beside a dining table. It works out its amount when it is made (a tenth of the
// stands' mean income per minute, no minimum), shows it in short form, takes in the coins merged
// into it, and pays its amount when tapped: the burst plays, the coins rise, "+amount" floats
// up, the coin leaves the restaurant's list, hides, and is removed 0.5 s later.

#include "engine/core/component.hpp"
#include "engine/data/big_amount.hpp"
#include "game/presentation/camera_drag_holder.hpp"

namespace eng {
class GameObject;
class ParticleSystem;
class TextRenderer;
}  // namespace eng

namespace game {

class FloatingText;
class RestaurantManager;

class TipCoinControllerRest : public eng::Component, public CameraDragHolder {
  LK_COMPONENT(TipCoinControllerRest)
  LK_FIELDS(_coinGO, tipCoinText, orderParticleSystem, floatingText, rewardTip, manager)

 public:
  static constexpr double kRemoveDelay = 0.5;  // seconds from the tap

  eng::Ref<eng::GameObject> _coinGO;                  // the coin's visible part
  eng::Ref<eng::TextRenderer> tipCoinText;            // its amount
  eng::Ref<eng::ParticleSystem> orderParticleSystem;  // moved to the coin and played when paid
  eng::Ref<FloatingText> floatingText;                // where "+amount" rises, when set

  const eng::BigAmount& GetReward() const { return rewardTip; }
  // A tap on the coin collects it; the camera stays where it is.
  bool HoldsCameraDrag() const override { return true; }
  void SetReward(const eng::BigAmount& amount);
  void AddReward(const eng::BigAmount& additionalTip);
  void UpdateTipText();
  void PlayOrderParticleSystem();
  // Paid and hidden, waiting to be removed.
  bool IsCollected() const { return collected_; }
  // A coin the restaurant made again from one it had removed: a new amount, shown, unpaid.
  void Renew();

  bool ReceivesPointer() const override { return !collected_; }
  void OnPointerDown(eng::PointerEvent& event) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void WorkOutAmount();
  void Collect();

  eng::BigAmount rewardTip;
  eng::Ref<RestaurantManager> manager;  // the scene's, looked up when the coin is made
  bool collected_ = false;
};

}  // namespace game
