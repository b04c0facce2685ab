#pragma once
// The dining room's manager. It shows the parts of the restaurant by the opening state and the
// restaurant level (at start, when the restaurant opens and after a level rise), puts the second
// waiter to work from level 2, counts the visitors served, and keeps the tip coins lying in the
// room: it merges coins that lie in one unit band of x into the oldest of them, and stores them
// under "SavedTipsRESTAURANT" when the application is paused or quits, and at the end of every
// frame in which a coin came, merged or was paid, so that a scene switch or a crash neither loses
// a coin nor brings back one already paid; it restores them when it is made again. Coins it
// removes are kept for the next tip rather than destroyed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/data/json_record.hpp"
#include "game/common/stored_keys.hpp"

namespace game {

class TipCoinControllerRest;
class VisitorSpawner;
class Waiter;

class RestaurantManager : public eng::Component {
  LK_COMPONENT(RestaurantManager)
  LK_FIELDS(sliderRestOpen, timerRestProfit, tableProfit, kitchen, chef, tipCoinPrefab,
            buttonMergeStop, buttonMenuStop, maxVisitors, servedVisitors, spawner, waiters,
            cauntWaiters, totalTables, occupiedTables, tipList)

 public:
  // The stored coins: one JSON object text of this list (stored format).
  struct TipPosition {
    float x = 0;
    float y = 0;
    float z = 0;
    std::string tipAmount;  // the coin's amount, decimal text
  };
  struct TipPositionList {
    std::vector<TipPosition> tips;
  };
  static constexpr std::string_view TIP_SAVE_KEY = keys::kRestaurantTips;

  // Parts a scene does not have stay unset and are skipped.
  eng::Ref<eng::GameObject> sliderRestOpen;   // the opening display, while closed
  eng::Ref<eng::GameObject> timerRestProfit;  // the profit timer, from level 1
  eng::Ref<eng::GameObject> tableProfit;      // from level 1
  eng::Ref<eng::GameObject> kitchen;          // once open
  eng::Ref<eng::GameObject> chef;             // from level 1
  std::string tipCoinPrefab;                  // template of a coin (it carries the controller)
  eng::Ref<eng::GameObject> buttonMergeStop;  // while closed
  eng::Ref<eng::GameObject> buttonMenuStop;   // while at level 0
  int maxVisitors = 2000000;                  // served visitors after which the level ends
  eng::Ref<VisitorSpawner> spawner;
  std::vector<eng::Ref<Waiter>> waiters;  // waiter 0 from level 1, waiter 1 from level 2

  void StartRestaurant();
  void ActionWaiter();
  // The flows occupy and free the tables themselves (Table), so this holds whenever the scene
  // has a table.
  bool CanSeatVisitor() const { return occupiedTables < totalTables; }
  void SeatVisitor() { ++occupiedTables; }
  void FreeTable() { --occupiedTables; }
  void VisitorServed();
  void EndLevel();
  // The first of the waiters in service that is free, or null.
  Waiter* GetAvailableWaiter() const;
  int ServedVisitors() const { return servedVisitors; }
  int WaitersInService() const { return cauntWaiters; }

  // --- tip coins ---
  void AddTipToList(TipCoinControllerRest* coin);
  void CheckAndMergeTips();
  void RemoveTipFromList(TipCoinControllerRest* coin);
  const std::vector<eng::Ref<TipCoinControllerRest>>& TipList() const { return tipList; }
  // A coin made from `prefab` at `at` (one removed before, made anew, when there is one).
  TipCoinControllerRest* MakeTipCoin(std::string_view prefab, eng::Vec3 at);
  // Takes a coin out of the room; it waits, hidden, to be made again.
  void RemoveTipCoin(TipCoinControllerRest& coin);
  void LoadTipsPositions();
  void SaveTipsPositions();
  void ClearAllTips();

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  int servedVisitors = 0;  // since the application started; not stored
  int cauntWaiters = 1;    // waiters in service
  int totalTables = 0;     // Table components in the scene at start
  int occupiedTables = 0;
  std::vector<eng::Ref<TipCoinControllerRest>> tipList;
  bool tipsChanged_ = false;  // stored at the end of the frame
  std::string line_;  // the served count's log line, kept so a visitor served allocates nothing
  // Coins taken out of the room, hidden, to be made again for the next tip.
  std::vector<eng::Ref<TipCoinControllerRest>> spareCoins_;

  void KeepSpare(TipCoinControllerRest& coin);
};

LK_JSON_RECORD(RestaurantManager::TipPosition, x, y, z, tipAmount)
LK_JSON_RECORD(RestaurantManager::TipPositionList, tips)

}  // namespace game
