/*
 * Builds an engine world over an in-memory store and drives it frame by frame for the shop tests.
 * OpenShop and OpenPondScene both replace the world through MakeWorld, while the store belongs to
 * the fixture, so what one world saved is there for the next. One of them has to run before any
 * lookup or frame call, since those use the current world. Queue, Spawner and Object throw when
 * nothing is found.
 */
#include "tests/game/shop/shop_fixture.hpp"

#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "game/common/stored_keys.hpp"
#include "game/economy/metagame_event_manager.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/scenes/game_scenes.hpp"
#include "game/scenes/pond_shop.hpp"
#include "game/scenes/scene_names.hpp"
#include "game/scenes/stand_panel.hpp"
#include "game/scenes/ui_kit.hpp"
#include "game/shop/customer.hpp"
#include "game/shop/customer_spawner.hpp"
#include "game/shop/queue_manager.hpp"
#include "game/shop/seller.hpp"
#include "game/shop/tip_coin_controller.hpp"

namespace shop_test {

ShopTest::ShopTest() : store_(std::make_shared<eng::MemoryStore>()) {}

// The capture was made from the world's log, so it goes first, while that log still exists.
ShopTest::~ShopTest() {
  log_.reset();
  world_.reset();
}

// The old capture and world are gone before the new world is made, so two worlds never share the
// store at once.
void ShopTest::MakeWorld() {
  log_.reset();
  world_.reset();
  eng::World::Options options;
  options.store = store_;
  options.seed = 7;
  world_ = std::make_unique<eng::World>(options);
  log_ = std::make_unique<eng::LogCapture>(world_->log());
  world_->Service<eng::Screen>().SetSize(540, 960);
}

void ShopTest::OpenShop() {
  wholeScene_ = false;
  MakeWorld();
  game::RegisterFloatingTextTemplate(*world_);
  {
    // The scope closes before the frame below, so the first step sees the whole shop built.
    eng::World::BuildScope scope(*world_);
    eng::Canvas& texts = game::ui::MakeCanvas(*world_, "FloatingTexts", 3);
    game::BuildPondShop(*world_, game::PondContentOf(*world_), texts.gameObject());
  }
  Frames(1);
}

void ShopTest::OpenPondScene() {
  wholeScene_ = true;
  MakeWorld();
  game::RegisterGameScenes(*world_);
  world_->LoadScene(game::kPondScene);
  Frames(2);
}

// Needs an earlier open: the quit goes to the old world, and wholeScene_ remembers which kind to
// build next.
void ShopTest::Reopen() {
  world_->SendApplicationQuit();
  if (wholeScene_) {
    OpenPondScene();
  } else {
    OpenShop();
  }
}

void ShopTest::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) world_->Step(dt);
}

void ShopTest::Seconds(double seconds, float dt) {
  // Ends a billionth of a second early, so that frame times whose sum falls just short through
  // rounding don't cost an extra frame.
  const double end = world_->time() + seconds - 1e-9;
  while (world_->time() < end) world_->Step(dt);
}

game::QueueManager& ShopTest::Queue() {
  auto* queue = world_->FindObjectOfType<game::QueueManager>();
  if (!queue) throw std::runtime_error("no queue");
  return *queue;
}

game::CustomerSpawner& ShopTest::Spawner() {
  auto* spawner = world_->FindObjectOfType<game::CustomerSpawner>();
  if (!spawner) throw std::runtime_error("no spawner");
  return *spawner;
}

game::Seller& ShopTest::SellerAt(int k) {
  return *Object("Seller_" + std::to_string(k)).GetComponent<game::Seller>();
}

eng::GameObject& ShopTest::Object(const std::string& path) {
  eng::GameObject* object = world_->Find(path);
  if (!object) throw std::runtime_error("no object " + path);
  return *object;
}

std::vector<game::Customer*> ShopTest::Customers() {
  return world_->FindObjectsOfType<game::Customer>();
}

std::vector<game::TipCoinController*> ShopTest::Coins() {
  return world_->FindObjectsOfType<game::TipCoinController>();
}

game::Customer& ShopTest::NewCustomer() {
  const eng::Vec3 at = Object("SpawnPoint").transform().position();
  eng::GameObject& made =
      world_->Instantiate(game::kCustomerTemplate, nullptr,
                          [at](eng::GameObject& root) { root.transform().setPosition(at); });
  auto& customer = *made.GetComponent<game::Customer>();
  // The exit is set before the queue is offered the customer.
  customer.exitPosition = &Object("ExitPoint");
  Queue().AddCustomer(&customer);
  return customer;
}

// The store is written before the event, so a listener that reads it finds the pond open. The
// count grows on each call, even for an id already bought.
void ShopTest::Buy(int id) {
  store_->SetInt(game::keys::PondOpen(id), 1);
  store_->SetInt(game::keys::kOpenPondCount, store_->GetInt(game::keys::kOpenPondCount) + 1);
  game::MetagameEventManager::SendPurchaseFishingArea(id);
}

void ShopTest::SetMeanIncome(long long mean) {
  // The whole sum sits on stand 1: a mean of 1000 is stored as 6000.
  store_->SetString(game::keys::StandIncomePerMinute(1), std::to_string(mean * 6));
  for (int id = 2; id <= game::kPondCount; ++id)
    store_->DeleteKey(game::keys::StandIncomePerMinute(id));
}

}  // namespace shop_test
