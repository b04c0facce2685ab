/*
 * Fills the dining room with visitors and carries the seated ones over between sessions. Spawning
 * routines and the restore both get their figures from MakeVisitor, which draws on spareVisitors_
 * before instantiating. Figures in the room are listed in activeVisitors, and RemoveVisitor moves
 * them from there to the spares. Saving walks activeVisitors; loading empties that list first and
 * then rebuilds it from the stored records.
 */
#include "game/restaurant/visitor_spawner.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "engine/core/world.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/economy/stored_list.hpp"
#include "game/restaurant/food_info.hpp"
#include "game/restaurant/restaurant_manager.hpp"
#include "game/restaurant/visitor.hpp"

namespace game {
namespace {

// The first dish of the menu ("Kingfish_Steak1_status"); visitors come once it is bought.
std::string FirstDishKey() {
  return keys::DishStatus(EnumName(FoodInfo::NameFood::Kingfish_Steak), 1);
}

}  // namespace

void VisitorSpawner::Start() {
  MetagameEventManager::OnUpdateFoodController().AddListener(this, &VisitorSpawner::StartSpawn);
  if (!CheckReferences()) return;
  const eng::SettingsStore& store = world().store();
  // An absent key reads as 0, so both the dish and a restaurant level must have been stored before
  // spawning begins here.
  if (store.GetInt(FirstDishKey(), 0) != 0 && store.GetInt(keys::kRestaurantLevel, 0) != 0)
    StartSpawn();
  LoadVisitorsPositions();
}

// Stops at the first missing reference, so one call logs at most one error.
bool VisitorSpawner::CheckReferences() const {
  eng::Log& log = world().log();
  if (!midwayPoint) {
    log.Error("MidwayPoint is not assigned in VisitorSpawner!");
    return false;
  }
  if (!manager) {
    log.Error("RestaurantManager is not assigned in VisitorSpawner!");
    return false;
  }
  if (!preExitPoint1 || !preExitPoint2) {
    log.Error("PreExitPoints are not assigned in VisitorSpawner!");
    return false;
  }
  return true;
}

// The interval is refreshed before the routine starts. Since spawnInterval is a shared member,
// routines already running also use the new value from their next wait on.
void VisitorSpawner::StartSpawn() {
  IntervalSpawn();
  Initialize();
}

void VisitorSpawner::IntervalSpawn() {
  // Level 1 waits 5 seconds between visitors, level 4 waits 2.
  spawnInterval = 6.0f - static_cast<float>(world().store().GetInt(keys::kRestaurantLevel, 0));
}

void VisitorSpawner::Initialize() {
  StartRoutine(SpawnVisitors());
}

void VisitorSpawner::StopSpawning() {
  // Ends the routines running on this component; visitors already listed stay in the room.
  StopAllRoutines();
}

eng::Routine VisitorSpawner::SpawnVisitors() {
  for (;;) {
    // Checked anew on every round. The wait below stands outside this condition, so a full room is
    // asked again after the interval instead of the loop spinning without yielding.
    if (manager->CanSeatVisitor()) {
      if (Visitor* visitor = MakeVisitor(spawnPoint->transform().position())) {
        visitor->Initialize(entrance, midwayPoint, tables, preExitPoint1, preExitPoint2, exit,
                            manager.get(), 0);
        // Set before the visitor's routine starts, because the visitor leaves through its spawner.
        visitor->spawner = this;
        visitor->StartVisitorRoutine();
        activeVisitors.emplace_back(&visitor->gameObject());
      }
    }
    co_await eng::Wait(spawnInterval);
  }
}

// Takes the most recently removed spare first. References that are empty or carry no Visitor are
// discarded on the way, and a new figure is made once the spares run out. The result is null when
// the template carries no Visitor, so callers must check it. The caller also initializes the
// visitor and lists it in activeVisitors.
Visitor* VisitorSpawner::MakeVisitor(eng::Vec3 at) {
  while (!spareVisitors_.empty()) {
    const eng::Ref<eng::GameObject> spare = spareVisitors_.back();
    spareVisitors_.pop_back();
    Visitor* visitor = spare ? spare->GetComponent<Visitor>() : nullptr;
    if (!visitor) continue;
    spare->transform().setPosition(at);
    spare->SetActive(true);
    visitor->BeginVisit();
    return visitor;
  }
  eng::GameObject& made = world().Instantiate(
      visitorPrefab, nullptr, [at](eng::GameObject& root) { root.transform().setPosition(at); });
  return made.GetComponent<Visitor>();
}

// Hides the figure rather than destroying it, which lets MakeVisitor reuse the same object.
void VisitorSpawner::RemoveVisitor(eng::GameObject& visitor) {
  Drop(visitor);
  visitor.SetActive(false);
  spareVisitors_.emplace_back(&visitor);
}

void VisitorSpawner::VisitorGone(const eng::GameObject& visitor) {
  Drop(visitor);
  // A destroyed figure must leave the spares too, or it would remain queued for reuse.
  std::erase_if(spareVisitors_,
                [&visitor](const eng::Ref<eng::GameObject>& spare) { return spare == &visitor; });
}

// Does nothing for a visitor that isn't listed. Erasing in place keeps the others in order of
// arrival.
void VisitorSpawner::Drop(const eng::GameObject& visitor) {
  const auto listed = std::find_if(
      activeVisitors.begin(), activeVisitors.end(),
      [&visitor](const eng::Ref<eng::GameObject>& active) { return active.get() == &visitor; });
  if (listed == activeVisitors.end()) return;
  activeVisitors.erase(listed);
  line_.clear();
  fmt::format_to(std::back_inserter(line_), "Visitor удалён. Текущий список: {}",
                 activeVisitors.size());
  world().log().Info(line_);
}

void VisitorSpawner::SaveVisitorsPositions() {
  VisitorDataList list;
  for (const eng::Ref<eng::GameObject>& object : activeVisitors) {
    const Visitor* visitor = object ? object->GetComponent<Visitor>() : nullptr;
    // Guests still walking, or with hasOrder set, are left out, so a restore doesn't bring them
    // back.
    if (!visitor || visitor->HasOrder() || !visitor->IsSeated()) continue;
    const eng::Vec3 at = object->transform().position();
    list.visitors.push_back({at.x, at.y, at.z, false, true, visitor->TableIndex()});
  }
  const std::string text = eng::RecordToJsonText(list);
  // An empty list is written as well, replacing whatever was stored before.
  world().store().SetString(VISITORS_SAVE_KEY, text);
  world().store().Save();
  world().log().Info("Сохранены посетители: " + text);
}

void VisitorSpawner::OnApplicationPause(bool paused) {
  // Returning from a pause saves nothing.
  if (!paused) return;
  SaveVisitorsPositions();
  world().log().Info("Игра свернута. Сохранение посетителей...");
}

void VisitorSpawner::OnApplicationQuit() {
  SaveVisitorsPositions();
  world().log().Info("Игра закрыта. Сохранение посетителей...");
}

void VisitorSpawner::LoadVisitorsPositions() {
  VisitorDataList list;
  // Not JSON: the error ends the restore here.
  if (!ReadStoredListOrLog(world(), VISITORS_SAVE_KEY, "visitors", list,
                           "Нет сохранённых посетителей.", "Ошибка при загрузке посетителей."))
    return;
  // Runs only once the stored list has been read, so a failed read leaves the room as it was. The
  // figures cleared here become spares that the loop below can use again.
  ClearAllVisitors();
  for (const VisitorData& record : list.visitors) {
    Visitor* visitor = MakeVisitor({record.x, record.y, record.z});
    if (!visitor) continue;
    visitor->spawner = this;
    visitor->Initialize(entrance, midwayPoint, tables, preExitPoint1, preExitPoint2, exit,
                        manager.get(), 0);
    // Listed before the table is checked, so the removal in the else branch finds it in
    // activeVisitors.
    activeVisitors.emplace_back(&visitor->gameObject());
    const bool atATable =
        record.tableIndex >= 0 && record.tableIndex < static_cast<int>(tables.size());
    // With 4 tables, indices 0 to 3 pass; 4, or the default -1, sends the visitor to the else
    // branch.
    if (record.isSeated && atATable && tables[static_cast<std::size_t>(record.tableIndex)]) {
      // The table must be set before the routine starts, since the visitor takes its seat when
      // that routine begins.
      visitor->SetSeated(record.tableIndex);
      visitor->transform().setPosition(
          tables[static_cast<std::size_t>(record.tableIndex)]->transform().position());
      visitor->StartVisitorRoutine();
    } else {
      // Without a table it would stand where it was for ever: it goes.
      RemoveVisitor(visitor->gameObject());
    }
  }
  world().log().Info(fmt::format("Загружено посетителей: {}", list.visitors.size()));
  // Read once: the next pause or quit stores the room as it is then.
  world().store().DeleteKey(VISITORS_SAVE_KEY);
  world().store().Save();
}

// Works from the back and shortens the list on every pass, which is what ends the loop. The
// reference is copied first because removal changes the list underneath it.
void VisitorSpawner::ClearAllVisitors() {
  while (!activeVisitors.empty()) {
    const eng::Ref<eng::GameObject> object = activeVisitors.back();
    if (Visitor* visitor = object ? object->GetComponent<Visitor>() : nullptr) {
      visitor->Remove();  // frees its table, then leaves through RemoveVisitor
      // Covers a visitor whose Remove left it listed; without this the loop would meet the same
      // one again.
      if (!activeVisitors.empty() && activeVisitors.back() == object) RemoveVisitor(*object);
    } else {
      activeVisitors.pop_back();
      if (object) world().Destroy(*object);
    }
  }
  world().log().Info("Все посетители удалены перед загрузкой.");
}

}  // namespace game
