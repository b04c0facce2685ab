/*
 * Gives the tween tests a fresh world with shorthand for making objects, and four components that
 * merely hold one value each. The shortcuts reach those values through the getter and setter
 * names, so renaming an accessor breaks the tests that animate it.
 */
#pragma once
// Shared pieces of the tween tests: a world and small targets with the accessors the widget
// shortcuts look for.

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/support/world_fixture.hpp"

namespace tween_test {

class Tinted : public eng::Component {
  LK_COMPONENT(Tinted)
 public:
  eng::Color color() const { return color_; }
  void setColor(eng::Color c) { color_ = c; }

 private:
  eng::Color color_ = eng::Color::White();
};

class FadingGroup : public eng::Component {
  LK_COMPONENT(FadingGroup)
 public:
  float alpha() const { return alpha_; }
  void setAlpha(float a) { alpha_ = a; }

 private:
  // Starts fully visible, so a fade to 0 has a distance to cover.
  float alpha_ = 1;
};

class Panel : public eng::Component {
  LK_COMPONENT(Panel)
 public:
  eng::Vec2 anchoredPosition() const { return position_; }
  void setAnchoredPosition(eng::Vec2 p) { position_ = p; }

 private:
  eng::Vec2 position_{};
};

class Bar : public eng::Component {
  LK_COMPONENT(Bar)
 public:
  float value() const { return value_; }
  void setValue(float v) { value_ = v; }

 private:
  float value_ = 0;
};

class TweenTest : public testing_support::WorldTest {
 protected:
  // The new object has no parent, so its world and local positions agree.
  eng::GameObject& Make(const char* name, eng::Vec3 at = {}) {
    eng::GameObject& o = world().CreateObject(name);
    o.transform().setPosition(at);
    return o;
  }
  // The scheduler belongs to the test's own world, so its count covers no other test's tweens.
  eng::TweenScheduler& tweens() { return world().Service<eng::TweenScheduler>(); }
};

}  // namespace tween_test
