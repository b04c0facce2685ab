#include "game/ponds/pond_income_while_away.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/world.hpp"
#include "engine/data/time_text.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/economy/global_event_manager.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/number_formatter.hpp"
#include "game/ponds/inventory_controller.hpp"

namespace game {
namespace {

// Counts the scenes this run of the game has started, kept by the world: a new world is a new
// run, whose first scene follows a closed game rather than a switch.
struct ScenesStarted {
  int count = 0;
};

// The "+amount": under the coin counter, rising towards it and gone within its second.
struct PaidLook {
  eng::Vec2 size{520, 96};  // canvas units
  float font = 64;
  float outline = 5;
  float startBelow = 0.9f;  // counter heights under the counter's lower edge
  float rise = 0.7f;        // counter heights
  float seconds = 0.9f;
};
constexpr PaidLook kPaid;

std::optional<eng::TimePoint> StoredTime(eng::SettingsStore& store, std::string_view key) {
  if (!store.HasKey(key)) return std::nullopt;
  return eng::TryParseTime(store.GetString(key));
}

std::chrono::microseconds NotNegative(std::chrono::microseconds span) {
  return std::max(span, std::chrono::microseconds{0});
}

}  // namespace

void PondIncomeWhileAway::Awake() {
  firstScene_ = world().Service<ScenesStarted>().count++ == 0;
  // Read before any component starts: the offline earnings of this scene write a new exit time
  // when they start.
  leftAt_ = StoredLeftAt();
  lastExit_ = StoredTime(world().store(), keys::kLastExitTime);
}

std::optional<eng::TimePoint> PondIncomeWhileAway::StoredLeftAt() const {
  eng::SettingsStore& store = world().store();
  const std::optional<eng::TimePoint> left = StoredTime(store, keys::kPondSceneLeftTime);
  if (!left && store.HasKey(keys::kPondSceneLeftTime)) {
    world().log().Warning("The time the ponds were left does not read as a time; it is dropped.");
    store.DeleteKey(keys::kPondSceneLeftTime);
    store.Save();
  }
  return left;
}

void PondIncomeWhileAway::LeavePonds() {
  eng::SettingsStore& store = world().store();
  store.SetString(keys::kPondSceneLeftTime, eng::FormatTime(world().clock().UtcNow()));
  store.Save();
}

void PondIncomeWhileAway::CountOnFromNow(std::chrono::microseconds alreadyAway) {
  const eng::TimePoint from = world().clock().UtcNow() - NotNegative(alreadyAway);
  eng::SettingsStore& store = world().store();
  store.SetString(keys::kPondSceneLeftTime, eng::FormatTime(from));
  store.Save();
}

void PondIncomeWhileAway::Start() {
  if (!leftAt_) return;
  const eng::TimePoint left = *leftAt_;
  if (!pondScene) {
    // A run that starts here follows a closed game: the time away counted so far ends at the
    // exit that game wrote, and the closed time belongs to the offline panel.
    if (firstScene_) CountOnFromNow(lastExit_ ? *lastExit_ - left : std::chrono::microseconds{0});
    return;
  }
  // Back at the ponds: the key is spent before anything is paid, so nothing is paid twice.
  eng::SettingsStore& store = world().store();
  store.DeleteKey(keys::kPondSceneLeftTime);
  store.Save();
  // To the whole second, as the stored times are.
  const eng::TimePoint end =
      firstScene_ ? lastExit_.value_or(left)
                  : std::chrono::floor<std::chrono::seconds>(world().clock().UtcNow());
  secondsAway_ = std::chrono::duration<double>(NotNegative(end - left)).count();
  if (secondsAway_ > 0) StartRoutine(PayOnceStandsRun());
}

void PondIncomeWhileAway::OnApplicationPause(bool paused) {
  if (pondScene) return;
  if (paused) {
    pausedAt_ = world().clock().UtcNow();
    return;
  }
  const std::optional<eng::TimePoint> pausedAt = std::exchange(pausedAt_, std::nullopt);
  const std::optional<eng::TimePoint> left = StoredLeftAt();
  // The paused stretch was the game's time away, not time played here.
  if (pausedAt && left) CountOnFromNow(*pausedAt - *left);
}

void PondIncomeWhileAway::OnApplicationQuit() {
  // Closed while paused (a window shut while minimised): the exit time the quit writes is later
  // than the pause, and the stretch between them was not played either.
  if (pondScene || !pausedAt_) return;
  if (const std::optional<eng::TimePoint> left = StoredLeftAt()) {
    const auto played = NotNegative(*pausedAt_ - *left);
    CountOnFromNow(played);
  }
}

eng::BigAmount PondIncomeWhileAway::LiveIncome(const std::vector<InventoryController*>& stands,
                                               double seconds) {
  eng::BigAmount total = 0;
  if (!(seconds > 0)) return total;
  const auto milliseconds = static_cast<std::int64_t>(std::llround(seconds * 1000));
  for (const InventoryController* stand : stands) {
    if (!stand || stand->counter() == 0 || stand->levelInventory() < 1) continue;
    const auto cycle = static_cast<std::int64_t>(std::llround(stand->inventoryDelayTimer() * 1000));
    if (cycle <= 0) continue;
    total += stand->currentResultUpdate().Abs() * milliseconds / cycle;
  }
  return total;
}

eng::Routine PondIncomeWhileAway::PayOnceStandsRun() {
  // The stands are made when their ponds start; by the next frame every one of them has started.
  co_await eng::NextFrame();
  paid_ = LiveIncome(world().FindObjectsOfType<InventoryController>(), secondsAway_);
  if (paid_ <= 0) co_return;
  BankData::SetCoins(BankData::GetCoins() + paid_);
  GlobalEventManager::SendCoinsUpdated();
  // As a stand's payout does: the buy buttons and lists see the new balance.
  MetagameEventManager::SendActiveArea();
  MetagameEventManager::SendUpdateButtonInventory();
  MetagameEventManager::SendUpdatePurchaseInventory();
  MetagameEventManager::SenUpdatedPondRenovation();
  ShowPaid();
}

void PondIncomeWhileAway::ShowPaid() {
  if (!floatingLayer || !coinsCounter) return;
  eng::GameObject& number = floatingLayer->CreateChild("PondIncomeWhileAway_Paid");
  eng::EnsureRectTransform(number).setSizeDelta(kPaid.size);
  eng::Text& text = number.AddComponent<eng::Text>();
  text.setText("+" + NumberFormatter::FormatBigNumber(paid_));
  text.fontSize = kPaid.font;
  text.bold = true;
  text.setColor(eng::Color::Hex(0xF4D03F));
  text.outlineColor = eng::Color::Hex(0x1B2631);
  text.outlineWidth = kPaid.outline;
  text.raycastTarget = false;

  // Screen pixels, y up: from under the counter up to its lower edge, never over its number.
  const eng::Rect counter = coinsCounter->ScreenRect();
  const float startY = counter.y - counter.height * kPaid.startBelow;
  number.transform().setPosition({counter.center().x, startY, 0});
  eng::Tweens::Move(number.transform(),
                    {counter.center().x, startY + counter.height * kPaid.rise, 0}, kPaid.seconds)
      .SetEase(eng::Ease::OutCubic);
  eng::Tweens::Fade(text, 0.f, kPaid.seconds).SetEase(eng::Ease::InCubic);
  const eng::Ref<eng::GameObject> shown(number);
  Invoke(
      [shown] {
        if (shown) shown->world().Destroy(*shown);
      },
      kPaid.seconds);
}

}  // namespace game
