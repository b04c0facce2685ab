/*
 * Checks how Event delivers calls to listeners that are each tied to an owner object. A send works
 * on the list as it stood when the send began, runs in registration order and skips listeners
 * whose owner is destroyed. Listeners are registered either as a lambda with its owner or as a
 * member function of the owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/flow/event.hpp"
#include "tests/support/world_fixture.hpp"

namespace {

using eng::Component;
using eng::Event;
using testing_support::WorldTest;

// Stores each value it receives, so a repeated entry reveals a repeated call.
class Listener : public Component {
  LK_COMPONENT(Listener)
 public:
  std::vector<int> got;
  void OnValue(int v) { got.push_back(v); }
};

class EventTest : public WorldTest {};

TEST_F(EventTest, SendsInRegistrationOrderAndTwiceForADoubleRegistration) {
  Event<int> e;
  std::vector<std::string> order;
  Listener& a = world().CreateObject("A").AddComponent<Listener>();
  Listener& b = world().CreateObject("B").AddComponent<Listener>();
  // b registers first although a was created first, so the expected order cannot come from object
  // creation.
  e.AddListener(b, [&](int v) { order.push_back("b" + std::to_string(v)); });
  e.AddListener(a, [&](int v) { order.push_back("a" + std::to_string(v)); });
  e.AddListener(&a, &Listener::OnValue);
  e.AddListener(&a, &Listener::OnValue);
  e.Send(7);
  EXPECT_EQ(order, (std::vector<std::string>{"b7", "a7"}));
  EXPECT_EQ(a.got, (std::vector<int>{7, 7}));
  Event<> nobody;
  nobody.Send();  // nothing happens
}

TEST_F(EventTest, SnapshotPerSendAndNestedSendsCompleteFirst) {
  Event<int> e;
  std::vector<std::string> order;
  Listener& a = world().CreateObject("A").AddComponent<Listener>();
  e.AddListener(a, [&](int v) {
    order.push_back("first " + std::to_string(v));
    // The guard stops the nested send from adding another listener and recursing. Send(1) starts
    // with two listeners; the first adds "late" and sends 2, which reaches all three, and then the
    // outer send finishes with "second 1".
    if (v == 1) {
      e.AddListener(a, [&](int w) { order.push_back("late " + std::to_string(w)); });
      e.Send(2);
    }
  });
  e.AddListener(a, [&](int v) { order.push_back("second " + std::to_string(v)); });
  e.Send(1);
  EXPECT_EQ(order,
            (std::vector<std::string>{"first 1", "first 2", "second 2", "late 2", "second 1"}))
      << "the outer send keeps its snapshot; the nested one sees the newcomer";
  order.clear();
  e.Send(3);
  EXPECT_EQ(order.back(), "late 3");
}

TEST_F(EventTest, SkipsDestroyedOwnersAndPrunesThem) {
  Event<int> e;
  Listener& keep = world().CreateObject("Keep").AddComponent<Listener>();
  e.AddListener(&keep, &Listener::OnValue);
  for (int round = 0; round < 50; ++round) {
    Listener& temp = world().CreateObject("T").AddComponent<Listener>();
    e.AddListener(&temp, &Listener::OnValue);
    world().Destroy(temp.gameObject());
    Frames(1);
  }
  e.Send(5);
  EXPECT_EQ(keep.got, (std::vector<int>{5}));
  EXPECT_EQ(e.LiveListenerCount(), 1u);
  // 51 listeners were registered and one is alive, so a stored count of 32 or less shows that dead
  // entries were removed.
  EXPECT_LE(e.StoredListenerCount(), 32u) << "dead listeners must not pile up";
}

TEST_F(EventTest, AThrowingListenerEndsTheSendAndLeavesTheEventUsable) {
  Event<> e;
  int calls = 0;
  Listener& a = world().CreateObject("A").AddComponent<Listener>();
  e.AddListener(a, [&] {
    ++calls;
    throw std::runtime_error("listener failed");
  });
  EXPECT_THROW(e.Send(), std::runtime_error);
  // The second send reaches the listener again, so the exception neither removed it nor left the
  // event stuck in a send.
  EXPECT_THROW(e.Send(), std::runtime_error);
  EXPECT_EQ(calls, 2);
}

}  // namespace
