/*
 * Drives the dining room from stored state: coins are restored in Awake, then Start counts the
 * tables and shows the parts that the stored opening flag and level call for. A tip coin is made
 * or reused by MakeTipCoin, enters tipList through AddTipToList, and leaves by merging or
 * RemoveTipCoin into spareCoins_, from which the next tip can take it. Changes to the list only
 * raise tipsChanged_, which LateUpdate turns into a single save however many coins moved in that
 * frame.
 */
#include "game/restaurant/restaurant_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/world.hpp"
#include "game/economy/stored_list.hpp"
#include "game/restaurant/table.hpp"
#include "game/restaurant/tip_coin_controller_rest.hpp"
#include "game/restaurant/visitor_spawner.hpp"
#include "game/restaurant/waiter.hpp"

namespace game {
namespace {

void Show(const eng::Ref<eng::GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void ShowWaiter(const std::vector<eng::Ref<Waiter>>& waiters, std::size_t index, bool shown) {
  if (index < waiters.size() && waiters[index]) waiters[index]->gameObject().SetActive(shown);
}

// A coin's unit band of x: coins in one band merge.
float Band(const TipCoinControllerRest& coin) {
  // Floor keeps bands one unit wide across zero: -0.5 falls in band -1 and 0.5 in band 0, where
  // truncation would join them. Nearness alone does not merge: 1.9 and 2.1 lie in different bands.
  return std::floor(coin.transform().position().x);
}

// The name a template gives the objects made from it: the last part of its path.
std::string_view MadeName(std::string_view prefab) {
  const auto slash = prefab.rfind('/');
  return slash == std::string_view::npos ? prefab : prefab.substr(slash + 1);
}

}  // namespace

void RestaurantManager::Awake() {
  LoadTipsPositions();
}

void RestaurantManager::Start() {
  totalTables = static_cast<int>(world().FindObjectsOfType<Table>(true).size());
  StartRestaurant();
}

// Rereads the store on every call and sets each part either way, so it can be repeated after any
// change of state. Open at level 0 shows the kitchen but still keeps buttonMenuStop.
void RestaurantManager::StartRestaurant() {
  const eng::SettingsStore& store = world().store();
  const bool open = store.GetInt(keys::kRestaurantOpen, 0) != 0;
  Show(buttonMergeStop, !open);
  Show(sliderRestOpen, !open);
  Show(kitchen, open);
  const bool leveled = store.GetInt(keys::kRestaurantLevel, 0) != 0;
  Show(timerRestProfit, leveled);
  Show(chef, leveled);
  ShowWaiter(waiters, 0, leveled);
  Show(tableProfit, leveled);
  Show(buttonMenuStop, !leveled);
  ActionWaiter();
}

// Works one way only: it adds the second waiter and never takes him back out of service.
void RestaurantManager::ActionWaiter() {
  if (world().store().GetInt(keys::kRestaurantLevel, 0) <= 1) return;
  cauntWaiters = 2;
  ShowWaiter(waiters, 1, true);
}

void RestaurantManager::VisitorServed() {
  ++servedVisitors;
  line_.clear();
  fmt::format_to(std::back_inserter(line_), "Visitors served: {}/{}", servedVisitors, maxVisitors);
  world().log().Info(line_);
  // Equality rather than >= makes the level end once, on the visitor who reaches the maximum, and
  // not again for later ones.
  if (servedVisitors == maxVisitors) EndLevel();
}

void RestaurantManager::EndLevel() {
  world().log().Info("Level completed!");
  if (spawner) spawner->StopSpawning();
}

Waiter* RestaurantManager::GetAvailableWaiter() const {
  // The list can hold fewer waiters than cauntWaiters says, so the smaller number bounds the loop.
  const std::size_t inService = std::min(waiters.size(), static_cast<std::size_t>(cauntWaiters));
  for (std::size_t i = 0; i < inService; ++i) {
    if (Waiter* waiter = waiters[i].get(); waiter && waiter->IsAvailable()) return waiter;
  }
  return nullptr;
}

// --- tip coins ---

void RestaurantManager::AddTipToList(TipCoinControllerRest* coin) {
  // A paid coin waits only to be removed: it never comes back into the list.
  if (!coin || coin->IsCollected() ||
      std::find(tipList.begin(), tipList.end(), coin) != tipList.end())
    return;
  // Appended before merging, so the new coin is the youngest and gives its reward to an older one
  // in its band. On return it may already be hidden among the spares.
  tipList.emplace_back(coin);
  CheckAndMergeTips();
  tipsChanged_ = true;
}

void RestaurantManager::CheckAndMergeTips() {
  // In list order, each coin whose band already has a coin earlier in the list goes into that
  // first one, which is never merged itself: the oldest coin of a band takes in the others.
  bool merged = false;
  // With bands 2, 5, 2, 2 and rewards 10, 7, 3, 4, the third coin raises the first to 13 and the
  // fourth raises it to 17, leaving 17 and 7 in the list.
  for (std::size_t i = 0; i < tipList.size(); ++i) {
    TipCoinControllerRest* coin = tipList[i].get();
    if (!coin) continue;
    const float band = Band(*coin);
    TipCoinControllerRest* survivor = nullptr;
    for (std::size_t j = 0; j < i && !survivor; ++j) {
      TipCoinControllerRest* earlier = tipList[j].get();
      if (earlier && Band(*earlier) == band) survivor = earlier;
    }
    if (!survivor) continue;
    survivor->AddReward(coin->GetReward());
    // The slot is emptied rather than erased, so the indexes of both loops stay valid; the empty
    // slots go at the end.
    tipList[i].reset();
    KeepSpare(*coin);
    merged = true;
  }
  if (merged) {
    for (const eng::Ref<TipCoinControllerRest>& coin : tipList) {
      if (coin) coin->UpdateTipText();
    }
  }
  std::erase_if(tipList, [](const eng::Ref<TipCoinControllerRest>& coin) { return !coin; });
}

// Raises the save flag only if the coin was listed, so removing an unknown coin costs no write.
void RestaurantManager::RemoveTipFromList(TipCoinControllerRest* coin) {
  if (std::erase_if(tipList, [coin](const eng::Ref<TipCoinControllerRest>& listed) {
        return listed == coin;
      }) > 0)
    tipsChanged_ = true;
}

void RestaurantManager::LateUpdate() {
  // Once a frame: a new coin has been moved beside its table by now.
  if (!tipsChanged_) return;
  tipsChanged_ = false;
  SaveTipsPositions();
}

// A spare is matched by object name against the last part of the template's path, so coins of
// different templates are not mixed up. It leaves the spares before it is handed out, or the next
// tip could take the same coin. The result can be null, which LoadTipsPositions checks for.
TipCoinControllerRest* RestaurantManager::MakeTipCoin(std::string_view prefab, eng::Vec3 at) {
  const std::string_view name = MadeName(prefab);
  for (std::size_t i = 0; i < spareCoins_.size(); ++i) {
    TipCoinControllerRest* coin = spareCoins_[i].get();
    if (!coin || coin->gameObject().name() != name) continue;
    spareCoins_.erase(spareCoins_.begin() + static_cast<std::ptrdiff_t>(i));
    coin->transform().setPosition(at);
    coin->gameObject().SetActive(true);
    coin->Renew();
    return coin;
  }
  eng::GameObject& made = world().Instantiate(
      prefab, nullptr, [at](eng::GameObject& root) { root.transform().setPosition(at); });
  return made.GetComponent<TipCoinControllerRest>();
}

void RestaurantManager::RemoveTipCoin(TipCoinControllerRest& coin) {
  RemoveTipFromList(&coin);
  KeepSpare(coin);
}

void RestaurantManager::KeepSpare(TipCoinControllerRest& coin) {
  coin.gameObject().SetActive(false);
  // A coin kept twice would later be handed out as two tips at once.
  if (std::find(spareCoins_.begin(), spareCoins_.end(), &coin) == spareCoins_.end())
    spareCoins_.emplace_back(&coin);
}

// Writes the whole list over the stored one. An empty list is written too, so the last paid coin
// does not return.
void RestaurantManager::SaveTipsPositions() {
  TipPositionList list;
  for (const eng::Ref<TipCoinControllerRest>& coin : tipList) {
    if (!coin) continue;
    const eng::Vec3 at = coin->transform().position();
    list.tips.push_back({at.x, at.y, at.z, coin->GetReward().ToString()});
  }
  const std::string text = eng::RecordToJsonText(list);
  world().store().SetString(TIP_SAVE_KEY, text);
  world().store().Save();
  world().log().Info("Сохранены позиции и суммы чаевых: " + text);
}

void RestaurantManager::OnApplicationPause(bool paused) {
  // The call that reports the end of a pause has nothing to store.
  if (!paused) return;
  SaveTipsPositions();
  world().log().Info("Игра поставлена на паузу. Сохранение данных...");
}

void RestaurantManager::OnApplicationQuit() {
  SaveTipsPositions();
  world().log().Info("Игра закрыта. Сохранение данных...");
}

void RestaurantManager::LoadTipsPositions() {
  TipPositionList list;
  // Not JSON: the error ends the restore here.
  if (!ReadStoredListOrLog(world(), TIP_SAVE_KEY, "tips", list, "Нет сохранённых позиций чаевых.",
                           "Ошибка при загрузке чаевых."))
    return;
  // Cleared only after a successful read, so a failed one leaves the present coins in place.
  ClearAllTips();
  for (const TipPosition& record : list.tips) {
    TipCoinControllerRest* coin = MakeTipCoin(tipCoinPrefab, {record.x, record.y, record.z});
    if (!coin) continue;
    tipList.emplace_back(coin);  // as stored: no merging
    eng::BigAmount amount;
    // A missing or unreadable amount does not drop the coin: it stays listed with the reward it
    // had when made.
    if (!record.tipAmount.empty() && eng::BigAmount::TryParse(record.tipAmount, amount)) {
      coin->SetReward(amount);
      world().log().Info(fmt::format("Монетке {} восстановлено {} чаевых.",
                                     coin->gameObject().name(), amount.ToString()));
    }
  }
  world().log().Info(fmt::format("Загружены чаевые: {}", list.tips.size()));
}

// Hides the coins for reuse without raising tipsChanged_, so the stored list stays as it is until
// the next save.
void RestaurantManager::ClearAllTips() {
  for (const eng::Ref<TipCoinControllerRest>& coin : tipList) {
    if (coin) KeepSpare(*coin);
  }
  tipList.clear();
}

}  // namespace game
