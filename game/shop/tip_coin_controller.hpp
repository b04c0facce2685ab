#pragma once
// A tip coin lying at a waiting spot. It works out its first amount when it is made, shows its
// amount in short form, grows with every further tip at its spot, and pays it when tapped: the
// burst plays, the coins rise, "+amount" floats up, the coin hides and is removed 0.5 s later.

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

class TipCoinController : public eng::Component, public CameraDragHolder {
  LK_COMPONENT(TipCoinController)
  LK_FIELDS(_coinGO, tipCoinText, orderParticleSystem, floatingText, rewardTip)

 public:
  static constexpr double kRemoveDelay = 0.5;  // seconds from the tap

  eng::Ref<eng::GameObject> _coinGO;  // the coin's visible part
  eng::Ref<eng::TextRenderer> tipCoinText;
  eng::Ref<eng::ParticleSystem> orderParticleSystem;
  eng::Ref<FloatingText> floatingText;  // where "+amount" rises, when set

  const eng::BigAmount& GetReward() const { return rewardTip; }
  // A tap on the coin collects it; the camera stays where it is.
  bool HoldsCameraDrag() const override { return true; }
  void SetReward(const eng::BigAmount& amount);
  void AddReward(const eng::BigAmount& additionalTip);
  void PlayOrderParticleSystem();
  // Paid and hidden, waiting to be removed: it takes no more tips and is no longer stored.
  bool IsCollected() const;

  bool ReceivesPointer() const override { return !IsCollected(); }
  void OnPointerDown(eng::PointerEvent& event) override;

 protected:
  void Awake() override;

 private:
  void ShowReward();
  void Collect();

  eng::BigAmount rewardTip;
  bool collected_ = false;
};

}  // namespace game
