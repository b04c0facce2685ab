#pragma once
// The pond shop on its own (the shop's objects and templates in an otherwise empty world), or
// inside the whole pond scene, on a store that survives a restart. Frames are 1/60 s unless a
// test asks for another length.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/data/log.hpp"
#include "engine/store/settings_store.hpp"

namespace game {
class Customer;
class CustomerSpawner;
class QueueManager;
class Seller;
class TipCoinController;
}  // namespace game

namespace shop_test {

class ShopTest : public ::testing::Test {
 protected:
  ShopTest();
  ~ShopTest() override;

  // A new world on the kept store with only the shop built, woken, and one frame run.
  void OpenShop();
  // A new world on the kept store with the game's scenes, on the pond scene (540 x 960).
  void OpenPondScene();
  // Quits the world (its quit hooks run) and opens the same kind again on the same store.
  void Reopen();

  eng::World& world() { return *world_; }
  eng::SettingsStore& store() { return *store_; }
  eng::LogCapture& log() { return *log_; }
  void Frames(int n, float dt = 1.0f / 60.0f);
  void Seconds(double seconds, float dt = 1.0f / 60.0f);
  // Runs frames until `done` holds or `limit` seconds have passed; whether it held.
  template <class F>
  bool RunUntil(F&& done, double limit, float dt = 1.0f / 60.0f) {
    const double end = world_->time() + limit;
    while (!done()) {
      if (world_->time() >= end) return false;
      world_->Step(dt);
    }
    return true;
  }

  game::QueueManager& Queue();
  game::CustomerSpawner& Spawner();
  game::Seller& SellerAt(int k);
  eng::GameObject& Object(const std::string& path);
  // The customers and coins present (active), in hierarchy order.
  std::vector<game::Customer*> Customers();
  std::vector<game::TipCoinController*> Coins();
  // A customer made at the spawn point, as the spawner makes one, and offered to the queue.
  game::Customer& NewCustomer();
  // Marks pond `id` bought in the store and announces the purchase, as the pond scene does.
  void Buy(int id);
  // Stands' incomes per minute so that their mean is `mean` (pond 1 holds 6 x mean).
  void SetMeanIncome(long long mean);

 private:
  void MakeWorld();
  bool wholeScene_ = false;
  std::shared_ptr<eng::MemoryStore> store_;
  std::unique_ptr<eng::World> world_;
  std::unique_ptr<eng::LogCapture> log_;
};

}  // namespace shop_test
