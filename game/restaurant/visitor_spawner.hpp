#pragma once
// Sends visitors into the restaurant. Once the first dish is bought and the restaurant has a
// level, a spawning routine makes a visitor at the door whenever a table can be had and then
// pauses 6 - level seconds; every dish bought starts one more routine beside those running.
// It keeps the visitors alive in order of arrival, stores the seated ones still waiting for
// their dish under "VISITORS_DATA" when the application is paused or quits, and seats them
// again when it starts. A stored list is read once: after the restore it is deleted, so a scene
// switch or a crash later on brings back nobody who has been served since. A removed visitor is
// kept, hidden, and sent in again as the next one.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/data/json_record.hpp"
#include "engine/flow/routine.hpp"
#include "game/common/stored_keys.hpp"

namespace game {

class RestaurantManager;
class Visitor;

class VisitorSpawner : public eng::Component {
  LK_COMPONENT(VisitorSpawner)
  LK_FIELDS(visitorPrefab, spawnPoint, entrance, midwayPoint, tables, exit, preExitPoint1,
            preExitPoint2, spawnInterval, manager, activeVisitors)

 public:
  // The stored visitors: one JSON object text of this list (stored format).
  struct VisitorData {
    float x = 0;
    float y = 0;
    float z = 0;
    bool hasOrder = false;  // always written false
    bool isSeated = true;   // always written true
    int tableIndex = -1;    // its table in `tables`
  };
  struct VisitorDataList {
    std::vector<VisitorData> visitors;
  };
  static constexpr std::string_view VISITORS_SAVE_KEY = keys::kRestaurantVisitors;

  std::string visitorPrefab;  // template of a visitor (it carries a Visitor)
  eng::Ref<eng::GameObject> spawnPoint;
  eng::Ref<eng::GameObject> entrance;
  eng::Ref<eng::GameObject> midwayPoint;
  std::vector<eng::Ref<eng::GameObject>> tables;  // each point carries a Table
  eng::Ref<eng::GameObject> exit;
  eng::Ref<eng::GameObject> preExitPoint1;
  eng::Ref<eng::GameObject> preExitPoint2;
  float spawnInterval = 5;  // seconds between two visitors of one routine
  eng::Ref<RestaurantManager> manager;

  void StartSpawn();
  void IntervalSpawn();
  // One more spawning routine, at the interval as it stands.
  void Initialize();
  void StopSpawning();
  // The visitor leaves the list and the room.
  void RemoveVisitor(eng::GameObject& visitor);
  // A visitor destroyed by other means leaves the list.
  void VisitorGone(const eng::GameObject& visitor);
  const std::vector<eng::Ref<eng::GameObject>>& ActiveVisitors() const { return activeVisitors; }
  void LoadVisitorsPositions();
  void SaveVisitorsPositions();
  void ClearAllVisitors();

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  eng::Routine SpawnVisitors();
  bool CheckReferences() const;
  // A visitor at `at`: one removed before, sent in again, or a new one.
  Visitor* MakeVisitor(eng::Vec3 at);
  void Drop(const eng::GameObject& visitor);

  std::vector<eng::Ref<eng::GameObject>> activeVisitors;  // in order of arrival
  std::vector<eng::Ref<eng::GameObject>> spareVisitors_;  // removed, hidden, to be sent again
  std::string line_;  // the removal's log line, kept so a removal allocates nothing
};

LK_JSON_RECORD(VisitorSpawner::VisitorData, x, y, z, hasOrder, isSeated, tableIndex)
LK_JSON_RECORD(VisitorSpawner::VisitorDataList, visitors)

}  // namespace game
