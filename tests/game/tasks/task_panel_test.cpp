// The layout that keeps three valid task elements showing, and the switch between the two task
// panels by the coin balance.

#include <gtest/gtest.h>

#include <set>

#include "game/common/stored_keys.hpp"
#include "game/economy/bank_data.hpp"
#include "game/tasks/condition_component.hpp"
#include "game/tasks/layout_manager.hpp"
#include "game/tasks/task_panel_manager.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using eng::BigAmount;
namespace keys = game::keys;

// Each test builds its own panel in the fixture's world, lets frames run, and then reads the
// result from the elements' own active flags and from the log. The layout picks and replaces
// elements in its frame work, so a change made by a test shows only after the next Frames call;
// DisableElement is the exception and acts within the call.
class LayoutTest : public testing_support::WorldTest {
 protected:
  // Elements "E1" .. "En" under one panel; those in `invalid` carry a flag that is down.
  game::LayoutManager& MakePanel(int count, std::set<int> invalid = {}, bool flags = true) {
    // The scope holds back waking until the function returns, so the flags set below and
    // layout.parent are in place before any component reads them.
    eng::World::BuildScope scope(world());
    eng::GameObject& panel = world().CreateObject("Panel");
    for (int i = 1; i <= count; ++i) {
      eng::GameObject& element = panel.CreateChild("E" + std::to_string(i));
      if (!flags) continue;
      auto& condition = element.AddComponent<game::ConditionComponent>();
      if (invalid.contains(i)) condition.WithdrawTask();
    }
    game::LayoutManager& layout = panel.AddComponent<game::LayoutManager>();
    layout.parent = &panel;
    return layout;
  }
  // Takes the number in the element's name, counted from 1. MakePanel does not fill
  // layout.children, so run a frame before calling this. The list keeps the building order even
  // after a swap has moved elements within the panel.
  eng::GameObject& Element(game::LayoutManager& layout, int number) {
    return *layout.children[static_cast<std::size_t>(number - 1)];
  }
  // Lists the active elements in the parent's child order, not in the order of layout.children, so
  // a replacement that moves to another place is seen. Each name is followed by a space, the last
  // one too.
  std::string Shown(game::LayoutManager& layout) {
    std::string out;
    for (std::size_t i = 0; i < layout.parent->childCount(); ++i) {
      const eng::GameObject& child = layout.parent->child(i);
      if (child.activeSelf()) out += child.name() + " ";
    }
    return out;
  }
};

TEST_F(LayoutTest, TheFirstThreeValidElementsShowAtStart) {
  game::LayoutManager& layout = MakePanel(5, {2});
  Frames(1);
  EXPECT_EQ(Shown(layout), "E1 E3 E4 ");
  EXPECT_TRUE(log().Contains("Элемент E2 отключен из-за isValid = false."));
  // An element without a flag counts as valid.
  game::LayoutManager& plain = MakePanel(4, {}, false);
  Frames(1);
  EXPECT_EQ(Shown(plain), "E1 E2 E3 ");
}

TEST_F(LayoutTest, AHiddenValidElementTakesAFreedPlaceNextFrameEachWithItsChance) {
  std::set<std::string> replacements;
  // Repeated so that each candidate has time to turn up: if the three are equally likely, sixteen
  // draws miss one of them with a chance of about 3 × (2/3)^16, under half a percent.
  for (int trial = 0; trial < 16; ++trial) {  // one random source, drawn on
    game::LayoutManager& layout = MakePanel(6, {2});
    Frames(1);
    // E1 hides but stays valid, so it is a candidate for its own place beside E5 and E6; that is
    // why it is among the expected replacements.
    Element(layout, 1).SetActive(false);  // claimed: it hides itself
    Frames(1);
    // Which element comes in is random, so only the length is compared: three names of two letters
    // with their spaces make 9 characters.
    EXPECT_EQ(Shown(layout).size(), std::string("E3 E4 Ex ").size()) << "three show again";
    EXPECT_FALSE(Element(layout, 2).activeSelf()) << "never the invalid one";
    for (int n : {1, 5, 6}) {
      const std::string name = "E" + std::to_string(n);
      if (!Element(layout, n).activeSelf()) continue;
      replacements.insert(name);
      EXPECT_TRUE(log().Contains("Включен элемент " + name +
                                 ", чтобы поддерживать три активных элемента."));
    }
    world().Destroy(*layout.parent);
    Frames(1);
  }
  EXPECT_EQ(replacements, (std::set<std::string>{"E1", "E5", "E6"}));
}

TEST_F(LayoutTest, ShortOfValidElementsItWarnsOnceAShortageAndChangesNothing) {
  const std::string warning = "Нет доступных неактивных элементов для активации.";
  game::LayoutManager& layout = MakePanel(4, {3, 4});
  // Two valid elements for three places leave a shortage in all four frames, yet it is logged only
  // when it begins.
  Frames(4);
  EXPECT_EQ(Shown(layout), "E1 E2 ");
  EXPECT_EQ(log().CountText(warning), 1) << "not once a frame";
  EXPECT_EQ(log().CountText("Элемент E4 отключен из-за isValid = false."), 2)
      << "at start and when the shortage began";

  // Offering E3 ends the shortage, and this makes the later one count as new. Withdrawing and
  // hiding E3 then leaves two valid elements again, and three more frames add a single warning, 2
  // in all.
  Element(layout, 3).GetComponent<game::ConditionComponent>()->OfferTask();
  Frames(1);
  EXPECT_EQ(Shown(layout), "E1 E2 E3 ");
  Element(layout, 3).GetComponent<game::ConditionComponent>()->WithdrawTask();
  Element(layout, 3).SetActive(false);  // claimed
  Frames(3);
  EXPECT_EQ(Shown(layout), "E1 E2 ");
  EXPECT_EQ(log().CountText(warning), 2) << "a new shortage is said again";
}

TEST_F(LayoutTest, DisableElementSwapsInAReplacementOrSaysWhyNot) {
  game::LayoutManager& layout = MakePanel(5);
  Frames(1);
  // Indexes count from 0 while names count from 1: 7 lies outside 0 to 4, and 4 is E5, which is
  // hidden already because only the first three show.
  layout.DisableElement(7);
  EXPECT_TRUE(log().Contains("Индекс выходит за пределы списка элементов."));
  EXPECT_EQ(Shown(layout), "E1 E2 E3 ");
  layout.DisableElement(4);
  EXPECT_TRUE(log().Contains("Элемент с индексом 4 уже выключен."));

  layout.DisableElement(0);  // E4 or E5 takes E1's place in the row
  EXPECT_FALSE(Element(layout, 1).activeSelf());
  // The replacement must take over the position as well as the visibility, so the panel's first
  // child is checked here, while Element(layout, 1) still finds E1.
  const eng::GameObject& first = layout.parent->child(0);
  EXPECT_TRUE(first.activeSelf());
  EXPECT_TRUE(first.name() == "E4" || first.name() == "E5") << first.name();

  // A shown element whose flag went down is hidden.
  Element(layout, 2).GetComponent<game::ConditionComponent>()->WithdrawTask();
  layout.DisableElement(1);
  EXPECT_FALSE(Element(layout, 2).activeSelf());
  EXPECT_TRUE(log().Contains("Элемент с индексом 1 отключен, так как isValid = false."));

  // With nothing left to show instead, the element stays.
  game::LayoutManager& full = MakePanel(3);
  Frames(1);
  full.DisableElement(2);
  EXPECT_TRUE(Element(full, 3).activeSelf());
  EXPECT_TRUE(
      log().Contains("Не удалось найти подходящий элемент для активации. Элемент с "
                     "индексом 2 остается активным."));
}

class PanelSwitchTest : public testing_support::WorldTest {
 protected:
  // Sets both panel pointers before the scope ends and the manager wakes. The world owns the
  // objects; lake and crystal are null until this has run.
  game::TaskPanelManager& MakeSwitch() {
    eng::World::BuildScope scope(world());
    eng::GameObject& root = world().CreateObject("PanelStatusTasks");
    lake = &root.CreateChild("PanelLakeOpeningTasks");
    crystal = &root.CreateChild("PanelCrystalCollectionTasks");
    game::TaskPanelManager& manager = root.AddComponent<game::TaskPanelManager>();
    manager.panelLakeOpeningTasks = lake;
    manager.panelCrystalCollectionTasks = crystal;
    return manager;
  }
  eng::GameObject* lake = nullptr;
  eng::GameObject* crystal = nullptr;
};

TEST_F(PanelSwitchTest, TheLakePanelShowsOnceTheNextPondIsAffordable) {
  game::TaskPanelManager& manager = MakeSwitch();
  struct Case {
    std::vector<int> open;
    const char* coins;
    bool lakePanel;
  };
  // Most rows come in pairs one coin apart, to show that a balance equal to the price is enough: 2
  // and 3 coins with no pond open, 199999999999 and 200000000000 with ponds 1 and 2 open. A gap
  // counts too: with 1 and 3 open, pond 2 sets the price.
  const Case cases[] = {
      {{}, "2", false},
      {{}, "3", true},
      {{1, 2}, "199999999999", false},
      {{1, 2}, "200000000000", true},
      {{2}, "2", false},  // pond 1 is the first one closed, in key order
      {{1, 3}, "100000000", true},
      {{1, 2, 3, 4, 5, 6}, "799999999999999999", false},
      {{1, 2, 3, 4, 5, 6}, "800000000000000000", true},
  };
  for (const Case& c : cases) {
    // The store lives through all the cases, so every pond is closed first. Otherwise the row that
    // opens only pond 2 would still find pond 1 open from the rows before it.
    for (int pond = 1; pond <= 6; ++pond) world().store().SetInt(keys::PondOpen(pond), 0);
    for (int pond : c.open) world().store().SetInt(keys::PondOpen(pond), 1);
    game::BankData::SetCoins(BigAmount::Parse(c.coins));
    Frames(1);
    EXPECT_EQ(lake->activeSelf(), c.lakePanel) << c.coins << " coins";
    EXPECT_EQ(crystal->activeSelf(), !c.lakePanel) << c.coins << " coins";
    EXPECT_EQ(manager.CauntCOIN(), BigAmount::Parse(c.coins));
  }
}

}  // namespace
