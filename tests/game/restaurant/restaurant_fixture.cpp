/*
 * Keeps one store and one manual clock for a whole test and replaces the world on top of them, so
 * closing and reopening acts as a restart on the same save. Frame stepping moves clock and world
 * together, and the saved-value helpers read only what the store last committed.
 */
#include "tests/game/restaurant/restaurant_fixture.hpp"

#include "engine/core/inspector.hpp"
#include "engine/data/json.hpp"
#include "engine/data/time_text.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "game/scenes/game_scenes.hpp"

namespace restaurant_test {
namespace {

// Keeps the text of a single field and turns away other names. The found flag tells a field with
// empty text from one never visited. Only a view of the name is held, so the name must outlive the
// inspector.
class OneField : public eng::Inspector {
 public:
  explicit OneField(std::string_view name) : name_(name) {}
  std::string text;
  bool found = false;

 protected:
  bool Wants(std::string_view name) const override { return name == name_; }
  void Visit(std::string_view /*name*/, std::string value, eng::GameObject* /*object*/) override {
    text = std::move(value);
    found = true;
  }

 private:
  std::string_view name_;
};

}  // namespace

std::optional<eng::StoredValue> SavedStore::Saved(std::string_view key) const {
  const auto it = saved_.find(key);
  if (it == saved_.end()) return std::nullopt;
  return it->second;
}

// The clear comes before the changes, so values written in the same save survive it. A change
// without a value deletes its key.
void SavedStore::Commit(bool clearAll, const std::vector<Change>& changes) {
  if (clearAll) saved_.clear();
  for (const Change& change : changes) {
    if (change.value) {
      saved_[change.key] = *change.value;
    } else {
      saved_.erase(change.key);
    }
  }
}

// A value of another type also gives -1, so a text under the key reads as not saved.
int RestaurantTest::SavedInt(std::string_view key) const {
  const auto value = store_->Saved(key);
  return value && std::holds_alternative<std::int32_t>(*value) ? std::get<std::int32_t>(*value)
                                                               : -1;
}

std::string RestaurantTest::SavedText(std::string_view key) const {
  const auto value = store_->Saved(key);
  return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                              : std::string();
}

RestaurantTest::RestaurantTest()
    : store_(std::make_shared<SavedStore>()),
      // Whole seconds, so stored times (kept to the second) read back exactly.
      clock_(std::make_shared<eng::ManualClock>(eng::ParseTime("2026-12-18 10:00:00"))) {
  Open();
}

// Unlike Close, this ends the world without the quit hooks. The capture goes first because it was
// made on the world's log.
RestaurantTest::~RestaurantTest() {
  log_.reset();
  world_.reset();
}

// Closing first lets the old world's quit hooks reach the store before a new world is made on it.
void RestaurantTest::Open() {
  Close();
  eng::World::Options options;
  options.store = store_;
  options.clock = clock_;
  options.seed = 5;
  world_ = std::make_unique<eng::World>(options);
  log_ = std::make_unique<eng::LogCapture>(world_->log());
}

void RestaurantTest::OpenScene(const char* scene) {
  Open();
  game::RegisterGameScenes(*world_);
  world_->LoadScene(scene);
  Frames(1);
}

void RestaurantTest::Close() {
  if (world_) world_->SendApplicationQuit();
  log_.reset();
  world_.reset();
}

// The clock moves before the step, so code run in a frame reads the wall time at which that frame
// ends.
void RestaurantTest::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) {
    clock_->AdvanceSeconds(dt);
    world_->Step(dt);
  }
}

// The small slack prevents an extra frame when the summed steps end a hair short of the target.
void RestaurantTest::Seconds(double seconds, float dt) {
  const double end = world_->time() + seconds - 1e-9;
  while (world_->time() < end) Frames(1, dt);
}

game::RestaurantInfoRef RestaurantTest::Info(std::string_view json, int maxLevel) {
  game::RestaurantContentRules rules;
  rules.maxLevelRestaurant = maxLevel;
  return game::ReadRestaurantInfo(eng::ParseJson(std::string(json)), "test", rules);
}

// A missing field fails the test but still returns empty text, so the run goes on.
std::string RestaurantTest::Field(const eng::Component& component, std::string_view name) {
  OneField field(name);
  component.InspectFields(field);
  if (!field.found) ADD_FAILURE() << component.TypeName() << " has no field " << name;
  return field.text;
}

}  // namespace restaurant_test
