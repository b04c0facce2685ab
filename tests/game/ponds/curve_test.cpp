// Plays the shipped stand and pond tables the way an active player would, with the game's own
// formulas, and checks the curve's targets: the first pond in seconds, pond 1 automated within
// the first minutes on the crystals of its first bonus steps, the restaurant's opening price
// within the first minute, pond 2 in about twenty minutes; and with the bot's break pattern (the
// game closed between sessions, paying the stands' mean income for the time away) each later
// pond a goal of its own, half a day or more after the one before, the last on the third day.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/bot/bot_schedule.hpp"
#include "engine/data/big_amount.hpp"
#include "game/content/content_files.hpp"
#include "game/economy/offline_earnings.hpp"
#include "game/ponds/pond_content.hpp"
#include "game/ponds/stand_formulas.hpp"
#include "game/restaurant/restaurant_content.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using eng::BigAmount;
namespace stand = game::stand;

constexpr double kReaction = 0.3;         // an active player taps the collect button at once
constexpr double kUpgradeInterval = 0.1;  // holding the upgrade button repeats this fast

// One stand as the game keeps it: level, bonus index and slider, price, pond level, timer.
struct SimStand {
  const game::InventoryInfo* info;
  int counter = 1;
  int n = 1;
  int slider = 0;
  int sliderMax = 0;
  int pondLevel = 0;
  BigAmount basePrice, baseUpdate, counterPrice, currentResultUpdate;
  double timer = 0;
  double waitingSince = -1;  // >= 0 while a manual cycle waits for the tap

  explicit SimStand(const game::InventoryInfo& record) : info(&record) {
    basePrice = BigAmount::Parse(record.priceBase());
    baseUpdate = BigAmount::Parse(record.updateBase());
    counterPrice = basePrice;
    sliderMax = record.bonusInventories[1].counterStepBonus;
    Initialize();
  }
  bool AtMaximum() const { return n >= static_cast<int>(info->bonusInventories.size()) - 1; }
  float cycle() const { return info->delayTimerPond()[static_cast<std::size_t>(pondLevel)]; }
  void Initialize() {
    const float rate = info->rateX()[static_cast<std::size_t>(pondLevel)];
    currentResultUpdate = stand::RoundedIncome(counter, info->multiplUpdate(), rate, baseUpdate) *
                          stand::BonusProduct(info->bonusInventories, n);
  }
  // Returns the crystals of a bonus step, if this upgrade completed one.
  int Upgrade() {
    ++counter;
    int crystals = 0;
    if (++slider >= sliderMax) {
      slider = 0;
      sliderMax = info->bonusInventories[static_cast<std::size_t>(n)].counterStepBonus;
      ++n;
      crystals = info->bonusInventories[static_cast<std::size_t>(n)].crystalsBonus;
    }
    counterPrice = stand::UpgradePrice(*info, basePrice, counter);
    Initialize();
    return crystals;
  }
};

struct Milestone {
  double seconds;
  std::string what;
};

class CurveTest : public testing_support::WorldTest {
 protected:
  // Plays until `limitSeconds`; with `sessions`, only during them, the game closed between.
  std::vector<Milestone> Play(double limitSeconds, double frame,
                              const std::vector<app::Session>* sessions = nullptr) {
    const game::PondContent& content = game::LoadPondContent(world());
    // The game's own rule for the minutes paid of a time away.
    auto& offline = world().CreateObject("Offline").AddComponent<game::OfflineEarnings>();
    std::size_t session = 0;
    BigAmount coins = 13, crystals = 0;
    std::vector<SimStand> stands;
    std::vector<Milestone> log;
    // Every coin gained counts toward opening the restaurant.
    const BigAmount openingPrice =
        game::LoadRestaurantContent(world()).restaurantInfo->priceOpenRestaurant();
    BigAmount gained = 0;
    const auto gain = [&](const BigAmount& amount, double t) {
      const bool before = gained < openingPrice;
      coins += amount;
      gained += amount;
      if (before && gained >= openingPrice) log.push_back({t, "restaurant can open"});
    };
    double nextUpgrade = 0;
    for (double t = 0; t < limitSeconds; t += frame) {
      if (sessions && session < sessions->size() && t >= (*sessions)[session].end) {
        // Closed until the next session: the stands' mean income (over all six) for the time
        // away, as the offline panel pays it; the cycles start again on return.
        if (++session >= sessions->size()) break;
        const double next = (*sessions)[session].start;
        BigAmount perMinute = 0;
        for (const SimStand& s : stands)
          perMinute +=
              s.currentResultUpdate.Abs() * BigAmount(static_cast<std::int64_t>(60 / s.cycle()));
        const BigAmount minutes = BigAmount::FromDouble((next - t) / 60);
        gain(perMinute / game::kPondCount * offline.RewardedMinutesPercent(minutes) / 100, next);
        for (SimStand& s : stands) s.timer = 0, s.waitingSince = -1;
        t = next;
        nextUpgrade = t;
      }
      for (SimStand& s : stands) {
        if (s.waitingSince >= 0) {
          if (t - s.waitingSince >= kReaction) {
            gain(s.currentResultUpdate.Abs(), t);
            s.Initialize();
            s.waitingSince = -1;
            s.timer = 0;
          }
          continue;
        }
        s.timer += frame;
        if (s.timer < s.cycle()) continue;
        if (s.pondLevel == 0) {
          s.waitingSince = t;
        } else {
          gain(s.currentResultUpdate.Abs(), t);
          s.Initialize();
          s.timer = 0;
        }
      }
      const std::size_t open = stands.size();
      if (open < 6) {
        const BigAmount price = BigAmount::Parse(content.FishingArea(int(open) + 1).priceAreal());
        if (price <= coins) {
          coins -= price;
          stands.emplace_back(content.Inventory(int(open) + 1));
          log.push_back({t, "pond " + std::to_string(open + 1) + " bought"});
          continue;
        }
      }
      if (Renovate(stands, coins, crystals, t, log)) continue;
      if (t < nextUpgrade) continue;
      SimStand* cheapest = nullptr;
      for (SimStand& s : stands) {
        if (s.AtMaximum() || s.counterPrice > coins) continue;
        if (!cheapest || s.counterPrice < cheapest->counterPrice) cheapest = &s;
      }
      if (!cheapest) continue;
      coins -= cheapest->counterPrice.Abs();
      const int paid = cheapest->Upgrade();
      if (paid > 0) {
        crystals += paid;
        log.push_back({t, "pond " + std::to_string(cheapest->info->id()) + " bonus step " +
                              std::to_string(cheapest->n - 1) + " at level " +
                              std::to_string(cheapest->counter) + ", +" + std::to_string(paid) +
                              " crystals"});
      }
      nextUpgrade = t + kUpgradeInterval;
    }
    return log;
  }

  static bool Renovate(std::vector<SimStand>& stands, BigAmount& coins, BigAmount& crystals,
                       double t, std::vector<Milestone>& log) {
    for (SimStand& s : stands) {
      const int level = s.pondLevel;
      if (level >= s.info->highestPondLevel()) continue;
      const BigAmount coinPrice = BigAmount::Parse(s.info->priceCoinPond()[std::size_t(level)]);
      const BigAmount crystalPrice = s.info->priceCrystalsPond()[std::size_t(level)];
      if (coinPrice > coins || crystalPrice > crystals) continue;
      coins -= coinPrice;
      crystals -= crystalPrice;
      s.pondLevel = level + 1;
      log.push_back({t, "pond " + std::to_string(s.info->id()) +
                            (level == 0 ? " automated"
                                        : " renovated to level " + std::to_string(level + 1))});
      return true;
    }
    return false;
  }

  static double When(const std::vector<Milestone>& log, const std::string& what) {
    for (const Milestone& m : log)
      if (m.what == what) return m.seconds;
    return -1;
  }
};

TEST_F(CurveTest, ActivePlayerMeetsTheOpeningTargets) {
  const std::vector<Milestone> log = Play(45 * 60, 1.0 / 60.0);
  for (const Milestone& m : log)
    std::printf("  %7.1f s (%5.1f min)  %s\n", m.seconds, m.seconds / 60, m.what.c_str());

  const double firstPond = When(log, "pond 1 bought");
  const double automated = When(log, "pond 1 automated");
  const double secondPond = When(log, "pond 2 bought");
  const double restaurant = When(log, "restaurant can open");
  EXPECT_GE(firstPond, 0);
  EXPECT_LE(firstPond, 5) << "the first purchase comes in the first seconds";
  ASSERT_GT(automated, 0) << "pond 1 is never automated";
  EXPECT_LE(automated, 3 * 60) << "automation comes in the first minutes";
  ASSERT_GT(restaurant, 0) << "the restaurant never opens";
  EXPECT_LE(restaurant, 60) << "an active player opens the restaurant within the first minute, "
                               "a new one within two";
  ASSERT_GT(secondPond, 0) << "pond 2 is out of reach for 45 minutes";
  EXPECT_GE(secondPond, 15 * 60);
  EXPECT_LE(secondPond, 30 * 60);
}

TEST_F(CurveTest, EachLaterPondIsANewGoalOfTheBreakPattern) {
  // Coarser steps for the long run; the timings move by well under a minute.
  const std::vector<app::Session> sessions = app::SessionsUntil(72 * 3600.0);
  const std::vector<Milestone> log = Play(72 * 3600, 0.05, &sessions);
  double previous = When(log, "pond 2 bought");
  for (int pond = 3; pond <= game::kPondCount; ++pond) {
    const double bought = When(log, "pond " + std::to_string(pond) + " bought");
    std::printf("  pond %d bought after %.1f h\n", pond, bought / 3600);
    ASSERT_GT(bought, 0) << "pond " << pond << " is out of reach for three days";
    EXPECT_GE(bought - previous, 5 * 3600) << "pond " << pond << " comes too soon";
    previous = bought;
  }
  EXPECT_GE(previous, 40 * 3600) << "pond 6 is the long goal, on the third day";
}

}  // namespace
