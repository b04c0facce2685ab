#include "game/scenes/merge_templates.hpp"

#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/merge/item.hpp"
#include "game/merge/item_info.hpp"
#include "game/scenes/world_label.hpp"

namespace game {
namespace {

// The level badge on an item's upper left corner, world units from the item's centre. The green
// arrow is a wider badge laid over it, its tab to the right, so the number stays in place.
struct BadgeLayout {
  eng::Vec3 at{-0.6f, 0.6f, 0};
  float size = 0.62f;
  // The arrow spans x from -0.805 to 0.225 and the badge from -0.91 to -0.29, so the number
  // centred at -0.6 lies on both.
  eng::Vec3 arrowAt{-0.29f, 0.6f, 0};
  eng::Vec2 arrowSize{1.03f, 0.62f};
  float font = 0.4f;
  float outline = 0.06f;
};
constexpr BadgeLayout kBadge;

constexpr eng::Vec2 kSparkSize{48, 48};  // canvas units: a spark of the level-up star

eng::SpriteRenderer& AddPicture(eng::GameObject& object, float size, int order) {
  auto& renderer = object.AddComponent<eng::SpriteRenderer>();
  renderer.setSize({size, size});
  renderer.setSortingOrder(order);
  return renderer;
}

eng::GameObject& Badge(eng::GameObject& root, int order) {
  eng::GameObject& badge = root.CreateChild("LevelBadge");
  badge.transform().setLocalPosition(kBadge.at);
  AddPicture(badge, kBadge.size, order).setSprite("merge_level_badge");
  return badge;
}

// Centred on the badge, so it needs a higher order than the badge or, at an equal one, to be added
// after it.
eng::TextRenderer& LevelNumber(eng::GameObject& root, int order) {
  eng::GameObject& number = root.CreateChild("Level");
  number.transform().setLocalPosition(kBadge.at);
  eng::TextRenderer& text = WorldNumber(number, kBadge.font, {kBadge.size, kBadge.size}, order);
  text.outlineWidth = kBadge.outline;
  return text;
}

void BuildItem(eng::GameObject& root) {
  root.setName("Item");
  auto& item = root.AddComponent<Item>();
  item.visualRenderer = AddPicture(root.CreateChild("Visual"), kItemSize, kItemOrder);
  Badge(root, kArrowOrder);
  eng::GameObject& arrow = root.CreateChild("ArrowGreen");
  arrow.transform().setLocalPosition(kBadge.arrowAt);
  // The helper makes squares, so the size passed is a placeholder until the oblong one is set
  // below.
  eng::SpriteRenderer& tab = AddPicture(arrow, 0, kArrowOrder + 1);
  tab.setSprite("merge_arrow_green");
  tab.setSize(kBadge.arrowSize);
  arrow.SetActive(false);
  item.arrowBtn = arrow;
  item.levelText = LevelNumber(root, kArrowOrder + 2);
}

// Has no green arrow, and carries ItemInfo where the board's item has Item.
void BuildItemDummy(eng::GameObject& root) {
  root.setName("ItemDummy");
  auto& info = root.AddComponent<ItemInfo>();
  eng::SpriteRenderer& visual = AddPicture(root.CreateChild("Visual"), kItemSize, kCarriedOrder);
  visual.DrawOverCanvases(kCarriedCanvasOrder);
  info.visualRenderer = visual;
  // Enabled after the picture, so they draw over it at the same canvas order.
  Badge(root, kCarriedOrder)
      .GetComponent<eng::SpriteRenderer>()
      ->DrawOverCanvases(kCarriedCanvasOrder);
  eng::TextRenderer& number = LevelNumber(root, kCarriedOrder);
  number.DrawOverCanvases(kCarriedCanvasOrder);
  info.levelText = number;
}

void BuildSpark(eng::GameObject& root) {
  root.setName("Spark");
  auto& image = root.AddComponent<eng::Image>();
  image.sprite = "merge_spark";
  image.raycastTarget = false;
  eng::EnsureRectTransform(root).setSizeDelta(kSparkSize);
}

}  // namespace

void RegisterMergeTemplates(eng::World& world) {
  world.RegisterTemplate(kItemTemplate, BuildItem);
  world.RegisterTemplate(kItemDummyTemplate, BuildItemDummy);
  world.RegisterTemplate(kSparkTemplate, BuildSpark);
}

}  // namespace game
