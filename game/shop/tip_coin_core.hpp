#pragma once
// What the shop's tip coins and the dining room's have in common: the amount a coin holds, shown
// in short form on it, grown by further tips, and paid on a tap (the burst plays, the coins rise,
// "+amount" floats up and the coin hides). Each kind says how a paid coin leaves.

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

class TipCoinCore : public eng::Component, public CameraDragHolder {
  LK_FIELDS(_coinGO, tipCoinText, orderParticleSystem, floatingText, rewardTip)

 public:
  static constexpr double kRemoveDelay = 0.5;  // seconds from the tap

  eng::Ref<eng::GameObject> _coinGO;                  // the coin's visible part
  eng::Ref<eng::TextRenderer> tipCoinText;            // its amount
  eng::Ref<eng::ParticleSystem> orderParticleSystem;  // moved to the coin and played when paid
  eng::Ref<FloatingText> floatingText;                // where "+amount" rises, when set

  const eng::BigAmount& GetReward() const { return rewardTip; }
  // A tap on the coin collects it; the camera stays where it is.
  bool HoldsCameraDrag() const override { return true; }
  void AddReward(const eng::BigAmount& additionalTip);
  void PlayOrderParticleSystem();
  // Paid and hidden, waiting to be removed: it takes no more tips.
  bool IsCollected() const { return collected_; }

  bool ReceivesPointer() const override { return !collected_; }
  void OnPointerDown(eng::PointerEvent& event) override;

 protected:
  // Holds `amount` and shows it.
  void SetAmount(const eng::BigAmount& amount);
  void UpdateTipText();
  // Unpaid and shown again, holding nothing until it is given an amount.
  void StartOver();
  // Called once the coin is paid and hidden: how it goes.
  virtual void LeaveOncePaid() = 0;

 private:
  void Collect();

  eng::BigAmount rewardTip;
  bool collected_ = false;
};

}  // namespace game
