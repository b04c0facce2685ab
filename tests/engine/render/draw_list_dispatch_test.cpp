// What the backends are handed of a frame's list: the drawing commands, and the clip as whole
// pixels of a top-left based target, with nothing handed under a clip that hides all.

#include "engine/render/draw_list_dispatch.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using eng::PixelRect;

// The calls a backend got, in order: "clip none", "clip x,y wxh", "sprite NAME", "rect", "text".
std::vector<std::string> Dispatched(const eng::DrawList& list, int height) {
  std::vector<std::string> calls;
  eng::ClipStack clips;
  eng::DispatchDrawList(
      list, height, clips,
      eng::Overloaded{[&](const eng::SpriteCommand& c) { calls.push_back("sprite " + c.sprite); },
                      [&](const eng::RectCommand&) { calls.push_back("rect"); },
                      [&](const eng::TextCommand& c) { calls.push_back("text " + c.text); }},
      [&](const std::optional<PixelRect>& clip) {
        if (!clip) {
          calls.push_back("clip none");
          return;
        }
        calls.push_back("clip " + std::to_string(clip->x) + "," + std::to_string(clip->y) + " " +
                        std::to_string(clip->width) + "x" + std::to_string(clip->height));
      });
  return calls;
}

void Sprite(eng::DrawList& list, const char* name) {
  list.Add<eng::SpriteCommand>().sprite = name;
}

TEST(DrawListDispatch, NestedClipsAreCutToTheOuterOnesInTargetPixels) {
  eng::DrawList list;
  // y up on a 100 pixel tall target: 10..60 up is 40..90 down; edges round outwards.
  list.PushClip({10.5f, 10, 50, 50});
  Sprite(list, "a");
  list.PushClip({40, 0.25f, 100, 30});  // cut to x 40..60.5, y 10..30.25 up
  list.Rectangle({});
  list.PopClip();
  list.Add<eng::TextCommand>().text = "b";
  list.PopClip();
  Sprite(list, "c");
  const std::vector<std::string> expected = {
      "clip 10,40 51x50", "sprite a", "clip 40,69 21x21", "rect",
      "clip 10,40 51x50", "text b",   "clip none",        "sprite c"};
  EXPECT_EQ(Dispatched(list, 100), expected);
}

TEST(DrawListDispatch, NothingIsHandedUnderAClipThatHidesAll) {
  eng::DrawList list;
  list.PushClip({0, 0, 20, 20});
  list.PushClip({50, 50, 10, 10});  // apart from the outer one: nothing left
  Sprite(list, "hidden");
  list.PushClip({0, 0, 100, 100});  // still inside the empty one
  list.Rectangle({});
  list.PopClip();
  list.PopClip();
  Sprite(list, "shown");
  list.PopClip();
  list.PopClip();  // one too many: ignored
  Sprite(list, "free");
  list.PushClip({5, 5, 0, 10});  // no width of its own
  Sprite(list, "zero");
  const std::vector<std::string> expected = {"clip 0,80 20x20", "clip 0,80 20x20", "sprite shown",
                                             "clip none",       "clip none",       "sprite free"};
  EXPECT_EQ(Dispatched(list, 100), expected);
}

TEST(DrawListDispatch, AClipLeftOpenEndsWithItsFrame) {
  eng::DrawList list;
  list.PushClip({0, 0, 0, 0});
  eng::ClipStack clips;
  int drawn = 0;
  const auto draw = [&](const auto&) { ++drawn; };
  const auto setClip = [](const std::optional<PixelRect>&) {};
  eng::DispatchDrawList(list, 100, clips, draw, setClip);
  EXPECT_TRUE(clips.hidesAll());

  list.Clear();
  Sprite(list, "next frame");
  eng::DispatchDrawList(list, 100, clips, draw, setClip);
  EXPECT_EQ(drawn, 1);
  EXPECT_FALSE(clips.pixels().has_value());
}

}  // namespace
